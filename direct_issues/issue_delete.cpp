#include "direct_issues/issue_delete.h"

#include "direct_issues/issue_statements.h"
#include "direct_issues/w_zemo.h"

namespace direct_issues {

IssueDelete::IssueDelete(w_zemo& w) : BillDelete(w, w.dw_1, w.dw_2), w_(w) {}

// The bill stays the current bill when the user declines.
void IssueDelete::before_question(long bill_row) { w_.lsh = bill_list().getitemstring(bill_row, "lsh"); }

void IssueDelete::after_commit(long bill_row) {
  statements::kLog.write(sqlca(), common::LogAction::deleted, w_.lsh);
  BillDelete::after_commit(bill_row);
}

}  // namespace direct_issues
