// The purchase-receipt window's steps of the shared bill delete: the status
// of every purchase-order line and order is recomputed in the deleting
// transaction (a recompute the database refuses rolls the delete back), and
// after the commit the bill's row leaves the bill list. One object serves
// one click; the window owns everything it touches.
#pragma once

#include "common/bill_delete.h"

namespace purchase_receipts {

class w_clrk;

class PurchaseReceiptDelete : public common::BillDelete {
 public:
  explicit PurchaseReceiptDelete(w_clrk& w);

 protected:
  bool write_derived() override;
};

}  // namespace purchase_receipts
