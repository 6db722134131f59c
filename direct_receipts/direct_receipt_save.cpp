/*
 * Supplies the shared receipt save with the supplier check and number sequence of this bill kind,
 * says which lines count as empty, and logs once after numbering and again after the commit.
 */
#include "direct_receipts/direct_receipt_save.h"

#include "direct_receipts/direct_receipt_statements.h"
#include "direct_receipts/w_clrkyb.h"

namespace direct_receipts {

DirectReceiptSave::DirectReceiptSave(w_clrkyb& w)
    : ReceiptSave(w, statements::kSupplierCount, statements::kBillSequence), w_(w) {}

bool DirectReceiptSave::receives_nothing(long line) const {
  // A null quantity fails the first test, so as_decimal is never called on it.
  rt::Value qty = w_.dw_2.getitemdecimal(line, "cl_rk_qty");
  return !qty.is_null() && qty.as_decimal() == rt::Decimal(0);
}

// Committed at once: a failed update of the lines leaves it.
void DirectReceiptSave::after_numbering() { statements::kLog.write(sqlca(), common::LogAction::added, current_bill()); }

void DirectReceiptSave::after_commit() { statements::kLog.write(sqlca(), common::LogAction::changed, current_bill()); }

}  // namespace direct_receipts
