#include "dispatch_slips/w_ccd.h"

#include <optional>

#include "common/bill_delete.h"
#include "common/bill_print.h"
#include "common/day_bounds.h"
#include "common/message_texts.h"
#include "common/window_layout.h"
#include "dispatch_slips/d_ccd.h"
#include "dispatch_slips/d_ccd1.h"
#include "dispatch_slips/slip_save.h"
#include "dispatch_slips/slip_statements.h"
#include "dispatch_slips/slip_status.h"
#include "outside/app_globals.h"
#include "outside/gf_gettime.h"

namespace dispatch_slips {

using namespace common::window_layout;

// The slip keeps no supplier, its calendar sits on the slip form, and its
// list's settlement guard hands a change it takes on to itemchanged.
constexpr common::BillWindow::Differences kDifferences{
    .date_range = statements::kDateRange,
    .party_list = {.statement = statements::kDrivers, .empty_choice = true},
    .approval = statements::kApproval,
    .settlement_guard = statements::kSettlementGuard,
    .keeps_supplier = false,
    .passes_item_change = true,
    .calendar_on_list = false};

w_ccd::w_ccd() : BillWindow(kDifferences) {
  bill_window(*this, kTitle);
  init_filter_area();
  button_column(*this);
  datawindows(*this, d_ccd(), d_ccd1());
}

void w_ccd::init_filter_area() {
  place(ddlb_3, 343, 84, 549, 940, 60);
  label(st_6, "出车人：", 46, 100, 302, 60);
  label(st_5, "仓库：", 41, 600, 302, 60);
  st_5.visible = false;
  place(ddlb_2, 343, 600, 549, 940, 80);
  // The empty first item lets the user choose every status again.
  for (const char* item : {"", "已结算", "未结算"}) ddlb_2.additem(item);
  label(st_4, "至", 343, 404, 549, 60, kAlignCentre);
  place(uo_3, 343, 480, 549, uo_3.height, 30);
  place(ddlb_1, 347, 556, 549, 716, 50);
  ddlb_1.visible = false;
  for (const char* item : {"", "未结算", "结算中", "已结算", "已取消"}) ddlb_1.additem(item);
  place(uo_2, 343, 300, 549, uo_2.height, 50);
  label(st_3, "结算状态：", 41, 612, 302, 60);
  place(sle_1, 343, 184, 549, 88, 50);
  sle_1.limit = 10;
  label(st_2, "日期：", 41, 276, 302, 60);
  label(st_1, "单号：", 41, 200, 302, 60);
  place(gb_1, 18, 12, 2802, 812, 70);
  gb_1.text = "出车单";
  gb_1.backcolor = kGrey;
  ddlb_3.textsize = ddlb_2.textsize = gb_1.textsize = 9;
  ddlb_3.backcolor = ddlb_2.backcolor = ddlb_1.backcolor = sle_1.backcolor = kWhite;
  uo_2.backcolor = uo_3.backcolor = kWhite;
}

// Between st_6 and cb_6.
void w_ccd::create_own() {
  add(st_5, "st_5");
  add(ddlb_2, "ddlb_2");
}

namespace {

// The driver list's whole text; only "" (null is not) stands for every driver.
rt::Value driver_pattern(const rt::Value& text) { return text == rt::Value("") ? rt::Value("%") : text; }

// 未结算 and 已结算 by their codes; any other text, empty or null, every status.
rt::Value status_pattern(const rt::Value& text) {
  if (text.is_null()) return "%";
  return slip_status::codes.code_of(text.as_string()).value_or("%");
}

}  // namespace

// Slip search: from the first day's midnight up to, not including, 23:59:59
// of the last; it leaves no current slip and an empty form.
long w_ccd::cb_1_clicked() {
  cb_1.super(rt::Event::clicked);
  rt::Value from = common::day_start(uo_2.of_getdate());
  rt::Value to = common::day_end(uo_3.of_getdate());
  dw_1.retrieve(sle_1.text + "%", from, to, driver_pattern(ddlb_3.text), status_pattern(ddlb_2.text));
  return end_search();
}

long w_ccd::dw_1_itemchanged(const rt::EventArgs& a) {
  dw_1.super(rt::Event::itemchanged, a);
  return message().eventresult;
}

// Unlike the slip form's, the list's errors are not answered as handled.
long w_ccd::dw_1_dberror(const rt::EventArgs& a) {
  dw_1.super(rt::Event::dberror, a);
  return message().eventresult;
}

long w_ccd::dw_1_itemerror(const rt::EventArgs& a) {
  dw_1.super(rt::Event::itemerror, a);
  return message().eventresult;
}

long w_ccd::dw_2_constructor() {
  dw_2.super(rt::Event::constructor);
  attach_calendar(dw_2, "sj");
  return message().eventresult;
}

long w_ccd::dw_2_destructor() {
  dw_2.super(rt::Event::destructor);
  detach_calendar();
  return message().eventresult;
}

// The calendar takes the drop-down of the dispatch time only.
long w_ccd::dw_2_dropdowm() { return calendar_dropdown(); }

// Browsing accepts the pending edit but narrows nothing.
long w_ccd::dw_2_clicked(const rt::EventArgs& a) {
  dw_2.super(rt::Event::clicked, a);
  if (a.row < 1) return message().eventresult;
  dw_2.accepttext();
  if (is_type == rt::Value("visit")) return message().eventresult;
  if (a.dwo == "ccr") narrow_driver(a.row);
  return message().eventresult;
}

// The form keeps its one slip: a double click adds no row.
long w_ccd::dw_2_doubleclicked(const rt::EventArgs& a) {
  dw_2.super(rt::Event::doubleclicked, a);
  return message().eventresult;
}

// Every keystroke is taken into its cell at once; typing narrows in every mode.
long w_ccd::dw_2_editchanged(const rt::EventArgs& a) {
  dw_2.super(rt::Event::editchanged, a);
  dw_2.accepttext();
  if (a.row < 1) return message().eventresult;
  if (a.dwo == "ccr") narrow_driver(a.row);
  return message().eventresult;
}

long w_ccd::dw_2_dberror(const rt::EventArgs& a) { return silent(dw_2, rt::Event::dberror, a); }

long w_ccd::dw_2_itemerror(const rt::EventArgs& a) { return silent(dw_2, rt::Event::itemerror, a); }

// The drivers holding the cell's text anywhere; an empty cell offers them all.
void w_ccd::narrow_driver(long row) { narrow(dw_2, "ccr", {"ccr"}, rt::totext(dw_2.object("ccr", row).get())); }

// 新增 starts a slip in the form with its maker and the time made. The
// form's status leaves the tab order and no handler puts it back.
void w_ccd::start_new_bill() {
  dw_2.insertrow(0);
  dw_2.settaborder("zt", 0);
  dw_2.setitem(1, "zdr", outside::sys_user);
  dw_2.setitem(1, "zdsj", outside::gf_gettime());
  enter_new_state();
}

// Slip delete: the slip the form shows, and the highlighted row of the list.
long w_ccd::cb_3_clicked() {
  cb_3.super(rt::Event::clicked);
  common::BillDelete(*this).run();
  return message().eventresult;
}

// Slip save: a new slip under the next number, or the shown one as it is.
long w_ccd::cb_4_clicked() {
  cb_4.super(rt::Event::clicked);
  std::optional<long> result = SlipSave(*this).run();
  return result.value_or(message().eventresult);
}

// Slip print: the form as it shows, saved or not, without its status.
long w_ccd::cb_5_clicked() {
  cb_5.super(rt::Event::clicked);
  if (!common::BillPrint::confirmed(*this) || dw_2.rowcount() < 1) return message().eventresult;
  show_status(false);
  common::BillPrint::preview(*this, dw_2);
  // The preview keeps what it was handed; the form shows the status again.
  show_status(true);
  return message().eventresult;
}

void w_ccd::show_status(bool shown) {
  dw_2.object("t_2.visible") = rt::Value(shown);
  dw_2.object("zt.visible") = rt::Value(shown);
}

}  // namespace dispatch_slips

RT_EXPORT_WINDOW(w_ccd) {
  using W = dispatch_slips::w_ccd;
  using rt::Event;
  using rt::ui::handler;
  static const rt::ui::VtableInfo info{
      "w_ccd", &rt::ui::make_window<W>,
      W::handler_rows("w_ccd", {
                                   {"dw_2", Event::dropdown, handler<&W::dw_2_dropdowm>},
                                   {"dw_2", Event::editchanged, handler<&W::dw_2_editchanged>},
                                   {"dw_2", Event::constructor, handler<&W::dw_2_constructor>},
                                   {"dw_2", Event::dberror, handler<&W::dw_2_dberror>},
                                   {"dw_2", Event::destructor, handler<&W::dw_2_destructor>},
                                   {"dw_2", Event::itemerror, handler<&W::dw_2_itemerror>},
                                   {"dw_1", Event::itemchanged, handler<&W::dw_1_itemchanged>},
                               })};
  return &info;
}
