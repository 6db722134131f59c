#include "purchase_receipts/purchase_receipt_save.h"

#include <algorithm>

#include "common/message_texts.h"
#include "common/status_code_set.h"
#include "common/supplier_validity.h"
#include "outside/app_globals.h"
#include "purchase_receipts/order_status_upkeep.h"
#include "purchase_receipts/receipt_statements.h"
#include "purchase_receipts/w_clrk.h"

namespace purchase_receipts {
namespace {

bool is_zero(const rt::Value& v) { return !v.is_null() && v.as_decimal() == rt::Decimal(0); }

}  // namespace

PurchaseReceiptSave::PurchaseReceiptSave(w_clrk& w) : BillSave(w, w.dw_1, w.dw_2, statements::kBillSequence), w_(w) {}

bool PurchaseReceiptSave::is_new() const { return w_.zt == rt::Value("new"); }

bool PurchaseReceiptSave::capture_header() {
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

void PurchaseReceiptSave::take_header(long row) {
  header_row_ = row;
  gys_ = w_.dw_1.getitemstring(row, "gys");
  rkrq_ = w_.dw_1.getitemdatetime(row, "rkrq");
}

bool PurchaseReceiptSave::check() {
  if (rt::is_missing_text(gys_)) {
    window().dialogs().notice(common::texts::kTitleSystem, common::texts::kChooseSupplierToSave);
    return false;
  }
  if (!common::SupplierValidity::is_valid(sqlca(), gys_, statements::kSupplierCount)) {
    refuse_supplier();
    return false;
  }
  if (rt::is_missing_text(rt::totext(rkrq_))) {
    window().dialogs().notice(common::texts::kTitleSystem, common::texts::kReceiptDateMissing);
    return false;
  }
  return true;
}

void PurchaseReceiptSave::refuse_supplier() {
  window().dialogs().notice(common::texts::kTitleSystem, common::texts::kSupplierWrong);
  w_.dw_1.setitem(header_row_, "gys", "");
  end_with(1);
}

// An empty quantity or area keeps the line, whatever the other holds.
bool PurchaseReceiptSave::receives_nothing(long line) const {
  return is_zero(w_.dw_2.getitemdecimal(line, "cl_rk_qty")) && is_zero(w_.dw_2.getitemdecimal(line, "cl_rk_pf"));
}

void PurchaseReceiptSave::set_number(const std::string& number) { w_.lsh = number; }

void PurchaseReceiptSave::copy_header(long line) {
  w_.dw_2.setitem(line, "cl_rk_lsh", w_.lsh);
  w_.dw_2.setitem(line, "cl_rk_gys", gys_);
  w_.dw_2.setitem(line, "cl_rk_rkrq", rkrq_);
  w_.dw_2.setitem(line, "cl_rk_djr", outside::gs_userid);
}

// The update forgets the removed lines, so their order lines are read now.
void PurchaseReceiptSave::before_update() {
  for (long i = 1; i <= w_.dw_2.deletedcount(); ++i) {
    remember_order_line(w_.dw_2.getitemdecimal(i, "cl_rk_sbillno_id", rt::DwBuffer::del));
  }
}

// 0 or empty: a line without an order line (a direct receipt's).
void PurchaseReceiptSave::remember_order_line(const rt::Value& id) {
  if (id.is_null() || is_zero(id)) return;
  auto& known = removed_order_lines_;
  if (std::find(known.begin(), known.end(), id) == known.end()) known.push_back(id);
}

void PurchaseReceiptSave::refresh() {
  w_.dw_1.setitem(header_row_, "lsh", w_.lsh);
  w_.zt = "edit";
  w_.dw_1.settaborder("zt", 1);
  w_.cb_3.enabled = true;
  w_.cb_1.enabled = true;
  w_.cb_2.text = common::texts::kNew;
  w_.dw_2.retrieve(w_.lsh);
  w_.dw_1.setitem(header_row_, "djr", outside::gs_userid);
  bool open = w_.rkzt == rt::Value(common::settlement_status::kNotSettled);
  w_.dw_2.object("datawindow.readonly") = rt::Value(!open);
  if (!open) w_.cb_3.enabled = false;
}

bool PurchaseReceiptSave::write_derived() {
  return OrderStatusUpkeep::went_through(window().app(),
                                         OrderStatusUpkeep::after_save(sqlca(), w_.lsh, removed_order_lines_));
}

}  // namespace purchase_receipts
