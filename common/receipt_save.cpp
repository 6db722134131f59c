/*
 * Supplies the receipt-specific steps of a bill save on top of the shared save class. The captured
 * header row, supplier and date are held in the object, and the later steps rely on them: the
 * check reads them, the line copy spreads them and the refresh writes back to the same row. The
 * capture therefore has to come first, and the bill number has to be set before lines are copied.
 */
#include "common/receipt_save.h"

#include "common/message_texts.h"
#include "common/status_code_set.h"
#include "common/supplier_validity.h"
#include "outside/app_globals.h"

namespace common {

ReceiptSave::ReceiptSave(BillWindow& w, const char* supplier_count, const BillSequence& sequence)
    : BillSave(w, w.dw_1, w.dw_2, sequence), w_(w), supplier_count_(supplier_count) {}

bool ReceiptSave::is_new() const { return view().zt == rt::Value("new"); }

// Outside the new state the highlighted bill becomes the current one, even
// when a check ends the save.
bool ReceiptSave::capture_header() {
  // A new bill starts as not settled whatever the list shows, and its number is left alone because
  // it has none yet.
  if (is_new()) {
    view().rkzt = settlement_status::kNotSettled;
    take_header(1);
    return true;
  }
  long row = view().dw_1.getselectedrow(0);
  // No highlighted row means there is no bill to save, so the current bill stays as it was.
  if (row < 1) return false;
  view().rkzt = view().dw_1.getitemstring(row, "zt");
  view().lsh = view().dw_1.getitemstring(row, "lsh");
  take_header(row);
  return true;
}

void ReceiptSave::take_header(long row) {
  header_row_ = row;
  gys_ = view().dw_1.getitemstring(row, "gys");
  rkrq_ = view().dw_1.getitemdatetime(row, "rkrq");
}

bool ReceiptSave::check() {
  if (rt::is_missing_text(gys_)) {
    window().dialogs().notice(texts::kTitleSystem, texts::kChooseSupplierToSave);
    return false;
  }
  // Runs after the blank test, so a missing code never costs a query.
  if (!SupplierValidity::is_valid(sqlca(), gys_, supplier_count_)) {
    refuse_supplier();
    return false;
  }
  if (rt::is_missing_text(rt::totext(rkrq_))) {
    window().dialogs().notice(texts::kTitleSystem, texts::kReceiptDateMissing);
    return false;
  }
  return true;
}

void ReceiptSave::refuse_supplier() {
  window().dialogs().notice(texts::kTitleSystem, texts::kSupplierWrong);
  // Clears the refused code in the captured header row, so the user has to choose again.
  view().dw_1.setitem(header_row_, "gys", "");
  end_with(1);
}

void ReceiptSave::set_number(const std::string& number) { view().lsh = number; }

void ReceiptSave::copy_header(long line) {
  view().dw_2.setitem(line, "cl_rk_lsh", view().lsh);
  view().dw_2.setitem(line, "cl_rk_gys", gys_);
  view().dw_2.setitem(line, "cl_rk_rkrq", rkrq_);
  view().dw_2.setitem(line, "cl_rk_djr", outside::gs_userid);
}

void ReceiptSave::refresh() {
  view().dw_1.setitem(header_row_, "lsh", view().lsh);
  view().leave_new_state();
  view().dw_2.retrieve(view().lsh);
  view().dw_1.setitem(header_row_, "djr", outside::gs_userid);
}

}  // namespace common
