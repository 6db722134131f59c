// The purchase-receipt window's steps of the shared bill delete: after the
// commit the bill's row leaves the bill list and the status of every
// purchase-order line and order is recomputed; a recompute the database
// refuses is reported after "存盘成功！". One object serves one click; the
// window owns everything it touches.
#pragma once

#include <optional>
#include <string>

#include "common/bill_delete.h"

namespace purchase_receipts {

class w_clrk;

class PurchaseReceiptDelete : public common::BillDelete {
 public:
  explicit PurchaseReceiptDelete(w_clrk& w);

 protected:
  std::optional<std::string> after_commit(long bill_row) override;
};

}  // namespace purchase_receipts
