// The texts the issue window shows of its own; what every bill window shows
// alike is in common/message_texts.h.
#pragma once

namespace direct_issues::texts {

// The bill's name: at the head of its printout and in its log rows.
inline constexpr const char* kBillKind = "材料出库单";
inline constexpr const char* kIssueDateMissing = "出库时间不能为空";

}  // namespace direct_issues::texts
