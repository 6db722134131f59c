#include "direct_issues/w_zemo.h"

#include <initializer_list>
#include <optional>

#include "common/bill_print.h"
#include "common/day_bounds.h"
#include "common/line_grid.h"
#include "common/logged_bill_delete.h"
#include "common/region_rule.h"
#include "common/window_layout.h"
#include "direct_issues/d_zemo1.h"
#include "direct_issues/d_zemo2.h"
#include "direct_issues/d_zemo_print.h"
#include "direct_issues/issue_save.h"
#include "direct_issues/issue_statements.h"
#include "direct_issues/issue_texts.h"
#include "outside/app_globals.h"

namespace direct_issues {

using namespace common::window_layout;
namespace line_grid = common::line_grid;

// The line grid's columns the shared line handlers touch.
constexpr line_grid::Columns kLineColumns{"cl_ck_clbh", "cl_ck_jgcs", "cl_ck_qty", "cl_ck_dj", "cl_ck_je"};

// The settlement guard hands a change it takes on to itemchanged, where the supplier is tracked.
constexpr common::BillWindow::Differences kDifferences{
    .date_range = statements::kDateRange,
    // The supplier list is hidden and the search does not read it; it refills all the same.
    .party_list = {.statement = statements::kSuppliersOfIssues, .columns = 2},
    .approval = statements::kApproval,
    .settlement_guard = statements::kSettlementGuard,
    .passes_item_change = true};

w_zemo::w_zemo() : BillWindow(kDifferences) {
  bill_window(*this, kTitle);
  init_filter_area();
  button_column(*this);
  print_source(dw_3, d_zemo_print());
  datawindows(*this, d_zemo1(), d_zemo2());
}

// Party, warehouse and status lists are made with their labels and stay hidden.
void w_zemo::init_filter_area() {
  place(ddlb_3, 343, 140, 549, 940, 60);
  label(st_6, "供应商：", 46, 140, 302, 60);
  label(st_5, "仓库：", 41, 600, 302, 60);
  place(ddlb_2, 343, 600, 549, 940, 80);
  label(st_4, "至", 343, 432, 549, 60, kAlignCentre);
  place(uo_3, 343, 536, 549, uo_3.height, 30);
  place(ddlb_1, 347, 556, 549, 716, 50);
  for (const char* item : {"", "未结算", "结算中", "已结算", "已取消"}) ddlb_1.additem(item);
  place(uo_2, 343, 284, 549, uo_2.height, 50);
  label(st_3, "状态：", 41, 588, 311, 60, 0);
  place(sle_1, 343, 116, 549, 88, 50);
  sle_1.limit = 10;
  label(st_2, "出库日期：", 41, 284, 302, 60);
  label(st_1, "出库单号：", 41, 132, 302, 60);
  place(gb_1, 18, 12, 2802, 812, 70);
  gb_1.text = "材料出库";
  gb_1.backcolor = kGrey;
  ddlb_3.textsize = ddlb_2.textsize = gb_1.textsize = 9;
  ddlb_3.backcolor = ddlb_2.backcolor = ddlb_1.backcolor = sle_1.backcolor = kWhite;
  for (rt::ui::Control* hidden :
       std::initializer_list<rt::ui::Control*>{&ddlb_3, &st_6, &st_5, &ddlb_2, &ddlb_1, &st_3}) {
    hidden->visible = false;
  }
}

// Between st_6 and cb_6.
void w_zemo::create_own() {
  add(st_5, "st_5");
  add(ddlb_2, "ddlb_2");
  add(dw_3, "dw_3");
}

// Bill search: the number contains the typed text anywhere, within the whole
// first and last day, registered in the user's region; no current bill after it.
long w_zemo::cb_1_clicked() {
  cb_1.super(rt::Event::clicked);
  rt::Value min_d = common::day_start(uo_2.of_getdate());
  rt::Value max_d = common::day_end(uo_3.of_getdate());
  rt::Value qy = common::region_pattern(sqlca(), outside::gs_userid, statements::kRegionOfUser);
  dw_1.retrieve("%" + sle_1.text + "%", min_d, max_d, qy);
  return end_search();
}

long w_zemo::dw_1_itemchanged(const rt::EventArgs& a) {
  dw_1.super(rt::Event::itemchanged, a);
  if (a.row >= 1 && a.dwo == "gys") khcode = a.data;
  return message().eventresult;
}

// A browsing user only moves the highlight; any line can be removed, stored
// or not, whatever its status.
long w_zemo::dw_2_clicked(const rt::EventArgs& a) {
  dw_2.super(rt::Event::clicked, a);
  if (!line_grid::take_click(*this, a)) return message().eventresult;
  line_grid::delete_on_cross(*this, a);
  line_grid::narrow_lists(dw_2, a.row, a.dwo, kLineColumns);
  return message().eventresult;
}

// Appends one empty line wherever the double click falls, in every mode.
long w_zemo::dw_2_doubleclicked(const rt::EventArgs& a) {
  dw_2.super(rt::Event::doubleclicked, a);
  dw_2.insertrow(0);
  return message().eventresult;
}

// A material code taken into a line brings its name, unit, specification,
// colour and current stock. The item change comes before the code enters the
// line (and an accept inside it takes nothing), so the code looked up is the
// one being taken, not the line's previous one.
long w_zemo::dw_2_itemchanged(const rt::EventArgs& a) {
  dw_2.super(rt::Event::itemchanged, a);
  if (a.dwo != "cl_ck_clbh") return message().eventresult;
  dw_2.accepttext();
  rt::Value clbh = a.data;
  look_up_material(a.row, clbh);
  look_up_stock(a.row, clbh);
  return message().eventresult;
}

// Every keystroke is taken into the cell first: the amount follows the
// quantity and the price, the drop-downs narrow to the text typed so far.
long w_zemo::dw_2_editchanged(const rt::EventArgs& a) {
  dw_2.super(rt::Event::editchanged, a);
  dw_2.accepttext();
  line_grid::follow_keystroke(dw_2, a, kLineColumns);
  return message().eventresult;
}

// An unknown code gives an empty name and unit; a null specification or
// colour stays null.
void w_zemo::look_up_material(long row, const rt::Value& clbh) {
  rt::Value clname = "", cldw = "", clgg = "", clys = "";
  sqlca().select_into(statements::kMaterial, {clbh}, {&clname, &cldw, &clgg, &clys});
  if (rt::is_missing_text(clname)) clname = "";
  if (rt::is_missing_text(cldw)) cldw = "";
  dw_2.setitem(row, "dzyj_name", clname);
  dw_2.setitem(row, "dzyj_dw", cldw);
  dw_2.setitem(row, "cl_ck_clgg", clgg);
  dw_2.setitem(row, "cl_ck_clys", clys);
}

// A material without stock movements has no stock: null, not 0.
void w_zemo::look_up_stock(long row, const rt::Value& clbh) {
  rt::Value kc = rt::Value::null(rt::Type::Decimal);
  sqlca().select_into(statements::kStock, {clbh}, {&kc});
  dw_2.setitem(row, "cl_ck_kc", kc);
}

// Bill delete: the highlighted bill's lines, then the log row while the bill is still listed.
long w_zemo::cb_3_clicked() {
  using Delete = common::LoggedBillDelete;
  cb_3.super(rt::Event::clicked);
  Delete(*this, statements::kLog, Delete::Logged::before_the_row_leaves).run();
  return message().eventresult;
}

// Bill save: the new bill or the highlighted one, with its log rows.
long w_zemo::cb_4_clicked() {
  cb_4.super(rt::Event::clicked);
  std::optional<long> result = IssueSave(*this).run();
  return result.value_or(message().eventresult);
}

// Bill print: the current bill as stored, under the firm's name.
long w_zemo::cb_5_clicked() {
  cb_5.super(rt::Event::clicked);
  common::BillPrint::print(*this, dw_3, lsh, {"t_2", outside::gsmc + texts::kBillKind}, common::BillPrint::kNoPageFill);
  return message().eventresult;
}

}  // namespace direct_issues

RT_EXPORT_WINDOW(w_zemo) {
  using W = direct_issues::w_zemo;
  using rt::Event;
  using rt::ui::handler;
  static const rt::ui::VtableInfo info{
      "w_zemo", &rt::ui::make_window<W>,
      W::handler_rows("w_zemo", {
                                    {"dw_2", Event::itemchanged, handler<&W::dw_2_itemchanged>},
                                    {"dw_2", Event::editchanged, handler<&W::dw_2_editchanged>},
                                    {"dw_1", Event::itemchanged, handler<&W::dw_1_itemchanged>},
                                })};
  return &info;
}
