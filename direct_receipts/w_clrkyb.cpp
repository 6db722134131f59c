#include "direct_receipts/w_clrkyb.h"

#include <optional>

#include "common/bill_print.h"
#include "common/day_bounds.h"
#include "common/line_grid.h"
#include "common/logged_bill_delete.h"
#include "common/material_bill_save.h"
#include "common/message_texts.h"
#include "common/region_rule.h"
#include "common/status_code_set.h"
#include "common/supplier_pattern.h"
#include "common/window_layout.h"
#include "direct_receipts/d_clrkyb.h"
#include "direct_receipts/d_clrkyb_1.h"
#include "direct_receipts/d_clrkyb_print.h"
#include "direct_receipts/direct_receipt_statements.h"
#include "direct_receipts/direct_receipt_texts.h"
#include "outside/app_globals.h"

namespace direct_receipts {

using namespace common::window_layout;
namespace line_grid = common::line_grid;

// The line grid's columns the shared line handlers touch.
constexpr line_grid::Columns kLineColumns{"cl_rk_clbh", "cl_rk_jgcs", "cl_rk_qty", "cl_rk_dj", "cl_rk_je"};

constexpr common::BillWindow::Differences kDifferences{
    .date_range = statements::kDateRange,
    .party_list = {.statement = statements::kSuppliersOfReceipts, .columns = 2},
    .approval = statements::kApproval,
    .settlement_guard = statements::kSettlementGuard};

w_clrkyb::w_clrkyb() : BillWindow(kDifferences) {
  bill_window(*this, kTitle);
  init_filter_area();
  button_column(*this);
  print_source(dw_3, d_clrkyb_print());
  datawindows(*this, d_clrkyb_1(), d_clrkyb());
}

void w_clrkyb::init_filter_area() {
  place(ddlb_3, 343, 140, 549, 940, 60);
  label(st_6, "供应商：", 46, 140, 302, 60);
  label(st_5, "仓库：", 41, 600, 302, 60);
  st_5.visible = false;
  place(ddlb_2, 343, 600, 549, 940, 80);
  ddlb_2.visible = false;
  ddlb_3.textsize = ddlb_2.textsize = 9;
  label(st_4, "至", 343, 460, 549, 60, kAlignCentre);
  place(uo_3, 343, 536, 549, uo_3.height, 30);
  place(ddlb_1, 347, 556, 549, 716, 50);
  ddlb_1.visible = false;
  for (const char* item : {"", "未结算", "结算中", "已结算", "已取消"}) ddlb_1.additem(item);
  place(uo_2, 343, 356, 549, uo_2.height, 50);
  label(st_3, "状态：", 41, 588, 311, 60, 0);
  st_3.visible = false;
  place(sle_1, 343, 240, 549, 88, 50);
  sle_1.limit = 10;
  label(st_2, "入库日期：", 41, 332, 302, 60);
  label(st_1, "入库单号：", 41, 256, 302, 60);
  place(gb_1, 18, 12, 2802, 812, 70);
  gb_1.text = "材料入库";
  gb_1.textsize = 9;
  gb_1.backcolor = kGrey;
  ddlb_3.backcolor = ddlb_2.backcolor = ddlb_1.backcolor = sle_1.backcolor = kWhite;
}

// Between st_6 and cb_6.
void w_clrkyb::create_own() {
  add(st_5, "st_5");
  add(ddlb_2, "ddlb_2");
  add(dw_3, "dw_3");
}

namespace {

// The hidden status list: a status's text gives its code; anything else, the
// empty first item included, lists every status.
rt::Value status_pattern(const rt::Value& text) {
  if (text.is_null()) return "%";
  std::optional<std::string> code = common::settlement_status::bills.code_of(text.as_string());
  return code ? rt::Value(*code) : rt::Value("%");
}

// The hidden warehouse list: its text anywhere in the warehouse, or every one.
rt::Value warehouse_pattern(const rt::Value& text) {
  if (rt::is_missing_text(text)) return "%";
  return "%" + text + "%";
}

}  // namespace

// Bill search: the whole first and last day, the bill-number prefix, the
// supplier, status and warehouse patterns and the user's region; it leaves
// no current bill and no lines.
long w_clrkyb::cb_1_clicked() {
  cb_1.super(rt::Event::clicked);
  rt::Value min_d = common::day_start(uo_2.of_getdate());
  rt::Value max_d = common::day_end(uo_3.of_getdate());
  rt::Value gys = common::supplier_pattern(ddlb_3.text);
  rt::Value scd_zt = status_pattern(ddlb_1.text);
  outside::ck = warehouse_pattern(ddlb_2.text);
  rt::Value qy = common::region_pattern(sqlca(), outside::gs_userid, statements::kRegionOfUser);
  dw_1.retrieve(sle_1.text + "%", min_d, max_d, scd_zt, outside::ck, gys, qy);
  return end_search();
}

// Every line can be deleted here, whatever its status; "visit" only highlights.
long w_clrkyb::dw_2_clicked(const rt::EventArgs& a) {
  dw_2.super(rt::Event::clicked, a);
  if (!line_grid::take_click(*this, a)) return message().eventresult;
  line_grid::delete_on_cross(*this, a);
  line_grid::narrow_lists(dw_2, a.row, a.dwo, kLineColumns);
  return message().eventresult;
}

// A double click anywhere appends an empty line, in every mode and state.
long w_clrkyb::dw_2_doubleclicked(const rt::EventArgs& a) {
  dw_2.super(rt::Event::doubleclicked, a);
  dw_2.insertrow(0);
  return message().eventresult;
}

// Every new material code is taken; one no material has clears the line's details.
long w_clrkyb::dw_2_itemchanged(const rt::EventArgs& a) {
  dw_2.super(rt::Event::itemchanged, a);
  if (a.dwo == "cl_rk_clbh") look_up_material(a.row, a.data);
  return message().eventresult;
}

// Each keystroke is taken at once, so the stored amount follows quantity and
// price while they are typed (null while either is empty).
long w_clrkyb::dw_2_editchanged(const rt::EventArgs& a) {
  dw_2.super(rt::Event::editchanged, a);
  dw_2.accepttext();
  line_grid::follow_keystroke(dw_2, a, kLineColumns);
  return message().eventresult;
}

void w_clrkyb::look_up_material(long row, const std::string& code) {
  rt::Value name = "", dw = "", pp = "", ys = "";
  sqlca().select_into(statements::kMaterial, {code}, {&name, &dw, &pp, &ys});
  for (rt::Value* v : {&name, &dw, &pp, &ys}) {
    if (rt::is_missing_text(*v)) *v = "";
  }
  dw_2.setitem(row, "dzyj_name", name);
  dw_2.setitem(row, "cl_rk_clgg", pp);
  dw_2.setitem(row, "cl_rk_clys", ys);
  dw_2.setitem(row, "dzyj_dw", dw);
}

// Bill delete: the highlighted bill's lines, then its 删除 row in the log.
long w_clrkyb::cb_3_clicked() {
  cb_3.super(rt::Event::clicked);
  common::LoggedBillDelete(*this, statements::kLog).run();
  return message().eventresult;
}

// Bill save: the new bill or the highlighted one, with its 新增 and 修改 rows in
// the log; the lines stay editable and 删除 enabled whatever the bill's status.
long w_clrkyb::cb_4_clicked() {
  static constexpr common::MaterialBillSaveParts kSave{.lines = "cl_rk",
                                                       .sequence = statements::kBillSequence,
                                                       .date_missing = common::texts::kReceiptDateMissing,
                                                       .supplier_count = statements::kSupplierCount,
                                                       .log = &statements::kLog};
  cb_4.super(rt::Event::clicked);
  std::optional<long> result = common::MaterialBillSave(*this, kSave).run();
  return result.value_or(message().eventresult);
}

// Bill print: the current bill as stored, under one title line, no page fill.
long w_clrkyb::cb_5_clicked() {
  cb_5.super(rt::Event::clicked);
  common::BillPrint::print(*this, dw_3, lsh, {"t_2", outside::gsmc + texts::kBillKind}, common::BillPrint::kNoPageFill);
  return message().eventresult;
}

}  // namespace direct_receipts

RT_EXPORT_WINDOW(w_clrkyb) {
  using W = direct_receipts::w_clrkyb;
  using rt::Event;
  using rt::ui::handler;
  static const rt::ui::VtableInfo info{
      "w_clrkyb", &rt::ui::make_window<W>,
      W::handler_rows("w_clrkyb", {
                                      {"dw_2", Event::itemchanged, handler<&W::dw_2_itemchanged>},
                                      {"dw_2", Event::editchanged, handler<&W::dw_2_editchanged>},
                                  })};
  return &info;
}
