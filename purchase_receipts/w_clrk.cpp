/*
 * Lays out the receipt window on top of the shared bill window and supplies the handlers in which
 * it differs. The constructor gives the base its statements, places the controls and attaches the
 * DataWindow definitions. At run time a search fills dw_1, clicks in dw_2 highlight or delete a
 * line, and a double-click there opens the order-line picker. Save and delete are handed to
 * short-lived step objects built on this window. Handlers first run their control's inherited
 * clicked or doubleclicked script, and mostly return the message's event result.
 */
#include "purchase_receipts/w_clrk.h"

#include <optional>

#include "common/bill_print.h"
#include "common/day_bounds.h"
#include "common/line_grid.h"
#include "common/message_texts.h"
#include "common/status_code_set.h"
#include "common/supplier_pattern.h"
#include "common/supplier_validity.h"
#include "common/window_layout.h"
#include "outside/app_globals.h"
#include "purchase_receipts/d_clrk.h"
#include "purchase_receipts/d_clrk_1.h"
#include "purchase_receipts/d_clrk_print.h"
#include "purchase_receipts/purchase_receipt_delete.h"
#include "purchase_receipts/purchase_receipt_save.h"
#include "purchase_receipts/receipt_statements.h"
#include "runtime/ui/application.h"

namespace purchase_receipts {

using namespace common::window_layout;
namespace line_grid = common::line_grid;

// Constant data built from string literals, so it is ready before any window is constructed and
// outlives them all.
constexpr common::BillWindow::Differences kDifferences{
    .date_range = statements::kDateRange,
    .party_list = {.statement = statements::kSuppliersOfReceipts, .columns = 2},
    .approval = statements::kApproval,
    .settlement_guard = statements::kSettlementGuard};

w_clrk::w_clrk() : BillWindow(kDifferences) {
  bill_window(*this, kTitle);
  init_filter_area();
  button_column(*this, {76, 220, 364, 508, 652, 572});
  print_source(dw_3, d_clrk_print());
  datawindows(*this, d_clrk_1(), d_clrk());
}

void w_clrk::init_filter_area() {
  place(ddlb_3, 343, 92, 549, 940, 60);
  ddlb_3.textsize = 9;
  label(st_6, "供应商：", 46, 92, 302, 60);
  label(st_4, "至", 343, 496, 549, 56, kAlignCentre);
  place(uo_3, 343, 568, 549, uo_3.height, 30);
  // This status list and its label st_3 are filled or placed but hidden, and the search does not
  // read them. uo_3 and uo_2 keep the height their own class gives them.
  place(ddlb_1, 347, 556, 549, 716, 50);
  ddlb_1.visible = false;
  for (const char* item : {"", "未结算", "结算中", "已结算", "已取消"}) ddlb_1.additem(item);
  place(uo_2, 343, 384, 549, uo_2.height, 50);
  label(st_3, "状态：", 41, 588, 311, 60);
  st_3.visible = false;
  place(sle_1, 343, 236, 549, 88, 50);
  sle_1.limit = 10;
  label(st_2, "入库日期：", 41, 384, 302, 60);
  label(st_1, "入库单号：", 41, 236, 302, 60);
  place(gb_1, 18, 12, 2802, 812, 70);
  gb_1.text = "材料入库";
  gb_1.textsize = 9;
  gb_1.backcolor = kGrey;
  ddlb_3.backcolor = ddlb_1.backcolor = sle_1.backcolor = kWhite;
}

// Between st_6 and cb_6.
void w_clrk::create_own() { add(dw_3, "dw_3"); }

namespace {

// Lines of a bill being settled or settled cannot be deleted.
bool line_is_settling(const rt::Value& line_zt) {
  return line_zt == rt::Value(common::settlement_status::kBeingSettled) ||
         line_zt == rt::Value(common::settlement_status::kSettled);
}

}  // namespace

// Bill search: the whole first and last day, the bill-number prefix and the
// supplier pattern; it leaves no current bill and no lines.
long w_clrk::cb_1_clicked() {
  cb_1.super(rt::Event::clicked);
  rt::Value min_d = common::day_start(uo_2.of_getdate());
  rt::Value max_d = common::day_end(uo_3.of_getdate());
  rt::Value gys = common::supplier_pattern(ddlb_3.text);
  // The typed number becomes a prefix pattern: "12" is sent as "12%", and an empty box as "%"
  // alone.
  dw_1.retrieve(sle_1.text + "%", min_d, max_d, gys);
  return end_search();
}

long w_clrk::dw_2_clicked(const rt::EventArgs& a) {
  dw_2.super(rt::Event::clicked, a);
  // The order of the two tests matters: the row's status is read only after take_click has
  // accepted the click. A line being settled or already settled can still be highlighted, but
  // returns here before the delete step.
  if (!line_grid::take_click(*this, a) || line_is_settling(dw_2.getitemstring(a.row, "cl_rk_zt"))) {
    return message().eventresult;
  }
  line_grid::delete_on_cross(*this, a);
  return message().eventresult;
}

long w_clrk::dw_2_doubleclicked(const rt::EventArgs& a) {
  dw_2.super(rt::Event::doubleclicked, a);
  // Without a status in zt the double-click does nothing beyond the inherited script.
  if (rt::is_missing_text(zt)) return message().eventresult;
  // Takes over text still being typed in the bill's edit field, so that the supplier read below is
  // the one on screen.
  dw_1.accepttext();
  if (a.dwo == "compute_1" || is_type == rt::Value("visit")) return message().eventresult;
  // A new bill's supplier exists only in its row of dw_1; for a stored bill khcode is used as it
  // stands.
  if (is_new()) khcode = dw_1.getitemstring(1, "gys");
  if (rt::is_missing_text(khcode)) {
    // Turns a null into empty text, so khcode is not left null after the notice.
    khcode = "";
    dialogs().notice(common::texts::kTitleSystem, common::texts::kChooseSupplier);
    return message().eventresult;
  }
  if (!common::SupplierValidity::is_valid(sqlca(), khcode, statements::kSupplierCount)) {
    dialogs().notice(common::texts::kTitleSystem, common::texts::kSupplierWrong);
    return message().eventresult;
  }
  // The supplier travels as the open parameter, which the picker's open handler reads to retrieve
  // its list.
  app().openwindow("w_clrk_xz", khcode);
  return message().eventresult;
}

// Bill delete: the highlighted bill's lines, then the status of every purchase order.
long w_clrk::cb_3_clicked() {
  cb_3.super(rt::Event::clicked);
  PurchaseReceiptDelete(*this).run();
  return message().eventresult;
}

// Bill save: the new bill or the highlighted one, then its purchase orders' status.
long w_clrk::cb_4_clicked() {
  cb_4.super(rt::Event::clicked);
  // An empty result means the save gives no return code of its own, and the handler then answers
  // with the message's.
  std::optional<long> result = PurchaseReceiptSave(*this).run();
  return result.value_or(message().eventresult);
}

// Bill print: the current bill as stored, filled to whole pages of ten rows.
long w_clrk::cb_5_clicked() {
  // Rows per printed page: a bill of 13 lines is filled up to 20.
  constexpr long ll_pagerow = 10;
  cb_5.super(rt::Event::clicked);
  common::BillPrint::print(*this, dw_3, lsh, {"t_3", outside::gsmc}, ll_pagerow);
  return message().eventresult;
}

}  // namespace purchase_receipts

RT_EXPORT_WINDOW(w_clrk) {
  using W = purchase_receipts::w_clrk;
  using rt::Event;
  using rt::ui::handler;
  // Built on the first call and kept, so the returned pointer stays valid. The row list is empty
  // because the handlers above override virtual ones of the base.
  static const rt::ui::VtableInfo info{"w_clrk", &rt::ui::make_window<W>, W::handler_rows("w_clrk", {})};
  return &info;
}
