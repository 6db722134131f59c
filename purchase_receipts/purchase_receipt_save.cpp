#include "purchase_receipts/purchase_receipt_save.h"

#include <algorithm>

#include "common/message_texts.h"
#include "common/status_code_set.h"
#include "purchase_receipts/order_status_upkeep.h"
#include "purchase_receipts/receipt_statements.h"
#include "purchase_receipts/w_clrk.h"

namespace purchase_receipts {
namespace {

bool is_zero(const rt::Value& v) { return !v.is_null() && v.as_decimal() == rt::Decimal(0); }

}  // namespace

PurchaseReceiptSave::PurchaseReceiptSave(w_clrk& w)
    : MaterialBillSave(w, {.lines = "cl_rk",
                           .sequence = statements::kBillSequence,
                           .date_missing = common::texts::kReceiptDateMissing,
                           .supplier_count = statements::kSupplierCount}) {}

// An empty quantity or area keeps the line, whatever the other holds.
bool PurchaseReceiptSave::receives_nothing(long line) const {
  rt::ui::DataWindowControl& lines = window().dw_2;
  return is_zero(lines.getitemdecimal(line, "cl_rk_qty")) && is_zero(lines.getitemdecimal(line, "cl_rk_pf"));
}

// The update forgets the removed lines, so their order lines are read now.
void PurchaseReceiptSave::before_update() {
  rt::ui::DataWindowControl& lines = window().dw_2;
  for (long i = 1; i <= lines.deletedcount(); ++i) {
    remember_order_line(lines.getitemdecimal(i, "cl_rk_sbillno_id", rt::DwBuffer::del));
  }
}

// 0 or empty: a line without an order line (a direct receipt's).
void PurchaseReceiptSave::remember_order_line(const rt::Value& id) {
  if (id.is_null() || is_zero(id)) return;
  auto& known = removed_order_lines_;
  if (std::find(known.begin(), known.end(), id) == known.end()) known.push_back(id);
}

// Only a bill not being settled stays editable.
void PurchaseReceiptSave::refresh() {
  MaterialBillSave::refresh();
  common::BillWindow& w = window();
  bool open = w.rkzt == rt::Value(common::settlement_status::kNotSettled);
  w.dw_2.object("datawindow.readonly") = rt::Value(!open);
  if (!open) w.cb_3.enabled = false;
}

bool PurchaseReceiptSave::write_derived() {
  return OrderStatusUpkeep::went_through(window().app(),
                                         OrderStatusUpkeep::after_save(sqlca(), current_bill(), removed_order_lines_));
}

}  // namespace purchase_receipts
