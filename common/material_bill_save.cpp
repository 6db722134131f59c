/*
 * Fills in the bill save's steps for bills whose header is a row of dw_1 and whose lines stand in
 * dw_2. capture_header puts the header's row number, supplier and date into members, and check,
 * copy_header and refresh work from those, so it has to run before them.
 */
#include "common/material_bill_save.h"

#include "common/message_texts.h"
#include "common/status_code_set.h"
#include "common/supplier_validity.h"
#include "outside/app_globals.h"

namespace common {

// parts_ is a copy, but the sequence reference, the strings and the log pointer inside it still
// refer to the caller's objects, which must outlive this one.
MaterialBillSave::MaterialBillSave(BillWindow& w, const MaterialBillSaveParts& parts)
    : BillSave(w, parts.sequence), parts_(parts) {}

// Outside the new state the highlighted bill becomes the current one, even
// when a check ends the save.
bool MaterialBillSave::capture_header() {
  BillWindow& w = window();
  if (is_new()) {
    w.rkzt = settlement_status::kNotSettled;
    take_header(1);
    return true;
  }
  long row = w.dw_1.getselectedrow(0);
  if (row < 1) return false;
  w.rkzt = w.dw_1.getitemstring(row, "zt");
  w.lsh = w.dw_1.getitemstring(row, "lsh");
  take_header(row);
  return true;
}

void MaterialBillSave::take_header(long row) {
  header_row_ = row;
  gys_ = window().dw_1.getitemstring(row, "gys");
  rkrq_ = window().dw_1.getitemdatetime(row, "rkrq");
}

bool MaterialBillSave::check() {
  if (parts_.supplier_count != nullptr && !supplier_valid()) return false;
  // The date is turned into text first because the missing test works on text.
  if (rt::is_missing_text(rt::totext(rkrq_))) {
    window().dialogs().notice(texts::kTitleSystem, parts_.date_missing);
    return false;
  }
  return true;
}

bool MaterialBillSave::supplier_valid() {
  // Tested before the validity query, so an empty supplier gets its own notice and the header cell
  // is left as it is.
  if (rt::is_missing_text(gys_)) {
    window().dialogs().notice(texts::kTitleSystem, texts::kChooseSupplierToSave);
    return false;
  }
  if (!SupplierValidity::is_valid(sqlca(), gys_, parts_.supplier_count)) {
    refuse_supplier();
    return false;
  }
  return true;
}

void MaterialBillSave::refuse_supplier() {
  window().dialogs().notice(texts::kTitleSystem, texts::kSupplierWrong);
  window().dw_1.setitem(header_row_, "gys", "");
  end_with(1);
}

bool MaterialBillSave::receives_nothing(long line) const {
  rt::Value qty = window().dw_2.getitemdecimal(line, line_column("qty"));
  // The null test comes first because a null holds no decimal to compare: 0 gives true, null and
  // -1 give false.
  return !qty.is_null() && qty.as_decimal() == rt::Decimal(0);
}

// The first 新增 row is committed at once; one for a number given anew goes
// with the lines, as committing it would give up the lock that keeps the number.
bool MaterialBillSave::after_numbering(bool within_write) {
  if (parts_.log == nullptr) return true;
  // The result of insert is passed on, so a refused log row can fail this step; the separate write
  // below reports true whatever happens to its row.
  if (within_write) return parts_.log->insert(sqlca(), LogAction::added, current_bill());
  parts_.log->write(sqlca(), LogAction::added, current_bill());
  return true;
}

// Column names come from the table prefix: with "cl_rk" the number goes into cl_rk_lsh and the
// date into cl_rk_rkrq.
void MaterialBillSave::copy_header(long line) {
  rt::ui::DataWindowControl& lines = window().dw_2;
  lines.setitem(line, line_column("lsh"), current_bill());
  lines.setitem(line, line_column("gys"), gys_);
  lines.setitem(line, line_column("rkrq"), rkrq_);
  lines.setitem(line, line_column("djr"), outside::gs_userid);
}

// header_row_ is still the position captured at the start, so the bill list must not be sorted or
// refilled between capture_header and this step.
void MaterialBillSave::refresh() {
  BillWindow& w = window();
  w.dw_1.setitem(header_row_, "lsh", w.lsh);
  w.leave_new_state();
  w.dw_2.retrieve(w.lsh);
  w.dw_1.setitem(header_row_, "djr", outside::gs_userid);
}

void MaterialBillSave::after_commit() {
  if (parts_.log != nullptr) parts_.log->write(sqlca(), LogAction::changed, current_bill());
}

}  // namespace common
