#include "direct_receipts/direct_receipt_delete.h"

#include "direct_receipts/direct_receipt_statements.h"
#include "direct_receipts/w_clrkyb.h"

namespace direct_receipts {

DirectReceiptDelete::DirectReceiptDelete(w_clrkyb& w) : BillDelete(w, w.dw_1, w.dw_2), w_(w) {}

// Taken before the question, so it holds even when the user declines.
void DirectReceiptDelete::before_question(long bill_row) { w_.lsh = bill_list().getitemstring(bill_row, "lsh"); }

void DirectReceiptDelete::after_commit(long bill_row) {
  BillDelete::after_commit(bill_row);
  statements::kLog.write(sqlca(), common::LogAction::deleted, w_.lsh);
}

}  // namespace direct_receipts
