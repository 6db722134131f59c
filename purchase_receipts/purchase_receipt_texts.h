// The texts the purchase-receipt windows show of their own; what every bill
// window shows alike is in common/message_texts.h.
#pragma once

namespace purchase_receipts::texts {

// Heads the database's reason when the purchase orders' status upkeep fails.
inline constexpr const char* kOrderStatusFailed = "采购订单状态更新失败：\n";

}  // namespace purchase_receipts::texts
