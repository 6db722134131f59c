/*
 * Extends the bill delete with an early choice of current bill and one log row, written before or
 * after the inherited after_commit step.
 */
#include "common/logged_bill_delete.h"

namespace common {

void LoggedBillDelete::before_question(long bill_row) { window().lsh = bill_list().getitemstring(bill_row, "lsh"); }

void LoggedBillDelete::after_commit(long bill_row) {
  if (when_ == Logged::before_the_row_leaves) log_.write(sqlca(), LogAction::deleted, window().lsh);
  BillDelete::after_commit(bill_row);
  if (when_ == Logged::after_the_row_leaves) log_.write(sqlca(), LogAction::deleted, window().lsh);
}

}  // namespace common
