// The direct-receipt window's steps of the shared bill delete: the
// highlighted bill becomes the current one before the question; after the
// commit its row leaves the bill list and its 删除 row is logged. One object
// serves one click; the window owns everything it touches.
#pragma once

#include "common/bill_delete.h"

namespace direct_receipts {

class w_clrkyb;

class DirectReceiptDelete : public common::BillDelete {
 public:
  explicit DirectReceiptDelete(w_clrkyb& w);

 protected:
  void before_question(long bill_row) override;
  void after_commit(long bill_row) override;

 private:
  w_clrkyb& w_;
};

}  // namespace direct_receipts
