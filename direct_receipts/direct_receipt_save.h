// The direct-receipt window's steps of the shared receipt save: a line whose
// quantity is 0 is dropped (an empty or negative quantity stays); a new bill
// is numbered in the receipts' one sequence and its 新增 row is logged (and
// committed) as soon as it has its number, before any line is written; the
// refresh leaves the lines editable and 删除 enabled whatever the bill's
// status; after it the 修改 row is logged. One object serves one click; the
// window owns everything it touches.
#pragma once

#include "common/receipt_save.h"

namespace direct_receipts {

class w_clrkyb;

class DirectReceiptSave : public common::ReceiptSave {
 public:
  explicit DirectReceiptSave(w_clrkyb& w);

 protected:
  bool receives_nothing(long line) const override;
  void after_numbering() override;
  void after_commit() override;

 private:
  w_clrkyb& w_;
};

}  // namespace direct_receipts
