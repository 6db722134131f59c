// The numbering statements of the four bill windows, worded as each window
// sends them, for the numbering tests: two wordings share cl_rk's sequence.
#pragma once

#include "common/bill_number.h"

namespace test_support::sequences {

inline constexpr common::BillSequence purchase_receipts{"cl_rk", "select max ( lsh ) from cl_rk"};
inline constexpr common::BillSequence direct_receipts{"cl_rk", "SELECT Max ( lsh ) From cl_rk"};
inline constexpr common::BillSequence issues{"cl_ck", "SELECT Max ( lsh ) From cl_ck"};
inline constexpr common::BillSequence dispatch_slips{"ccd", "SELECT Max(lsh) FROM ccd"};

}  // namespace test_support::sequences
