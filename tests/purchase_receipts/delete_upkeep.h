// The statements of the order-status upkeep's delete form, in the order it
// sends them: run by hand, they give every order line and order the state
// the rules give from the stored lines.
#pragma once

#include "purchase_receipts/order_status_upkeep.h"

namespace purchase_receipts_test {

inline constexpr const char* kDeleteUpkeep[] = {
    purchase_receipts::OrderStatusUpkeep::kReopenUnreceived, purchase_receipts::OrderStatusUpkeep::kCompleteEveryLine,
    purchase_receipts::OrderStatusUpkeep::kReopenEveryLine,  purchase_receipts::OrderStatusUpkeep::kCompleteOrders,
    purchase_receipts::OrderStatusUpkeep::kReopenOrders,
};

}  // namespace purchase_receipts_test
