// The dispatch-slip window's own statements, as the window sends them: the
// date range and the driver list of the filter area, the numbering, the
// settlement count and the approval record.
#pragma once

#include "common/approval_toggle.h"
#include "common/bill_number.h"
#include "common/settlement_guard.h"

namespace dispatch_slips::statements {

inline constexpr const char* kDateRange = "SELECT Min ( sj ) , Max ( sj ) From ccd";
inline constexpr const char* kDrivers = "select distinct ccr from ccd";
inline constexpr common::BillSequence kSlipSequence{"ccd", "SELECT Max(lsh) FROM ccd"};
inline constexpr common::SettlementGuard kSettlementGuard{"select count(*) from yfk_gys where lb = '0' and lsh = :lsh"};
inline constexpr common::ApprovalStatements kApproval{
    "update ccd SET sh = 1, shr = :gs_userid, shsj = :shsj Where lsh = :htbh",
    "update ccd SET sh = 0, shr = '', shsj = null Where lsh = :htbh"};

}  // namespace dispatch_slips::statements
