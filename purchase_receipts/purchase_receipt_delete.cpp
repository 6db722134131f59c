/*
 * Hooks the recompute over all order lines into the shared delete; a refusal is logged and
 * reported to the base as false.
 */
#include "purchase_receipts/purchase_receipt_delete.h"

#include "purchase_receipts/order_status_upkeep.h"
#include "purchase_receipts/w_clrk.h"

namespace purchase_receipts {

PurchaseReceiptDelete::PurchaseReceiptDelete(w_clrk& w) : BillDelete(w) {}

bool PurchaseReceiptDelete::write_derived() {
  return OrderStatusUpkeep::went_through(window().app(), OrderStatusUpkeep::after_delete(sqlca()));
}

}  // namespace purchase_receipts
