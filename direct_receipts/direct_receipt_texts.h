// The texts the direct-receipt window shows of its own; what every bill
// window shows alike is in common/message_texts.h.
#pragma once

namespace direct_receipts::texts {

// The bill's name: at the head of its printout and in its log rows.
inline constexpr const char* kBillKind = "材料入库单";

}  // namespace direct_receipts::texts
