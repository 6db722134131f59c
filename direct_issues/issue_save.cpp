#include "direct_issues/issue_save.h"

#include "common/message_texts.h"
#include "common/status_code_set.h"
#include "direct_issues/issue_statements.h"
#include "direct_issues/w_zemo.h"
#include "outside/app_globals.h"

namespace direct_issues {

IssueSave::IssueSave(w_zemo& w) : BillSave(w, w.dw_1, w.dw_2, statements::kBillSequence), w_(w) {}

bool IssueSave::is_new() const { return w_.zt == rt::Value("new"); }

bool IssueSave::capture_header() {
  if (is_new()) {
    w_.rkzt = common::settlement_status::kNotSettled;
    take_header(1);
    return true;
  }
  long row = w_.dw_1.getselectedrow(0);
  if (row < 1) return false;
  w_.rkzt = w_.dw_1.getitemstring(row, "zt");
  w_.lsh = w_.dw_1.getitemstring(row, "lsh");
  take_header(row);
  return true;
}

// The list's outsourcing firm is emptied; it reaches no table.
void IssueSave::take_header(long row) {
  header_row_ = row;
  w_.dw_1.setitem(row, "wfcode", "");
  gys_ = w_.dw_1.getitemstring(row, "gys");
  rkrq_ = w_.dw_1.getitemdatetime(row, "rkrq");
}

// No supplier check: the header's supplier goes into the lines as it is.
bool IssueSave::check() {
  if (!rt::is_missing_text(rt::totext(rkrq_))) return true;
  window().dialogs().notice(common::texts::kTitleSystem, statements::kIssueDateMissing);
  return false;
}

// A line without a quantity is kept and stored.
bool IssueSave::receives_nothing(long line) const {
  rt::Value qty = w_.dw_2.getitemdecimal(line, "cl_ck_qty");
  return !qty.is_null() && qty.as_decimal() == rt::Decimal(0);
}

void IssueSave::set_number(const std::string& number) { w_.lsh = number; }

const rt::Value& IssueSave::current_bill() const { return w_.lsh; }

// Committed at once, so the row stays when the lines are then refused.
void IssueSave::after_numbering() { statements::kLog.write(sqlca(), common::LogAction::added, w_.lsh); }

void IssueSave::copy_header(long line) {
  w_.dw_2.setitem(line, "cl_ck_lsh", w_.lsh);
  w_.dw_2.setitem(line, "cl_ck_gys", gys_);
  w_.dw_2.setitem(line, "cl_ck_rkrq", rkrq_);
  w_.dw_2.setitem(line, "cl_ck_djr", outside::gs_userid);
}

// Whatever the bill's status, the lines stay editable and 删除 enabled.
void IssueSave::refresh() {
  w_.dw_1.setitem(header_row_, "lsh", w_.lsh);
  w_.leave_new_state();
  w_.dw_2.retrieve(w_.lsh);
  w_.dw_1.setitem(header_row_, "djr", outside::gs_userid);
}

void IssueSave::after_commit() { statements::kLog.write(sqlca(), common::LogAction::changed, w_.lsh); }

}  // namespace direct_issues
