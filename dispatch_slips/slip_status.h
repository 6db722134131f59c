// The settlement status codes of a dispatch slip: a slip knows only two
// states, and settled is "1" there, not the "2" of the receipt and issue
// bills. The set is a constant; callers only read it.
#pragma once

#include "common/status_code_set.h"

namespace dispatch_slips::slip_status {

inline constexpr const char* kSettled = "1";

inline constexpr common::StatusCode kCodes[] = {{common::settlement_status::kNotSettled, "未结算"},
                                                {kSettled, "已结算"}};
inline constexpr common::StatusCodeSet codes{kCodes};

}  // namespace dispatch_slips::slip_status
