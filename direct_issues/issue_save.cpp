/*
 * Sets up the shared material bill save for cl_ck and adds one step to its header capture.
 */
#include "direct_issues/issue_save.h"

#include "direct_issues/issue_statements.h"
#include "direct_issues/issue_texts.h"
#include "direct_issues/w_zemo.h"

namespace direct_issues {

IssueSave::IssueSave(w_zemo& w)
    : MaterialBillSave(w, {.lines = "cl_ck",
                           .sequence = statements::kBillSequence,
                           .date_missing = texts::kIssueDateMissing,
                           .log = &statements::kLog}) {}

bool IssueSave::capture_header() {
  // A refusal by the base returns here, before wfcode is emptied.
  if (!MaterialBillSave::capture_header()) return false;
  window().dw_1.setitem(header_row(), "wfcode", "");
  return true;
}

}  // namespace direct_issues
