#include "purchase_receipts/w_clrk.h"

#include <utility>

#include "outside/app_globals.h"
#include "purchase_receipts/d_clrk.h"
#include "purchase_receipts/d_clrk_1.h"
#include "purchase_receipts/d_clrk_print.h"
#include "runtime/call_failed.h"
#include "runtime/sql/transaction.h"
#include "runtime/ui/application.h"

namespace purchase_receipts {
namespace {

constexpr long kGrey = 0xC0C0C0;  // rgb(192, 192, 192)
constexpr long kWhite = 0xFFFFFF;
constexpr int kAlignCentre = 1, kAlignRight = 2;

void place(rt::ui::Control& c, long x, long y, long width, long height, int tab) {
  c.x = x;
  c.y = y;
  c.width = width;
  c.height = height;
  c.taborder = tab;
}

// Buttons and date pickers keep their class's size.
void place(rt::ui::Control& c, long x, long y, int tab) { place(c, x, y, c.width, c.height, tab); }

void button(outside::uo_xpbutton1& b, const char* caption, long x, long y, int tab) {
  b.text = caption;
  place(b, x, y, tab);
}

void label(rt::ui::StaticText& t, const char* caption, long x, long y, long width, long height,
           int alignment = kAlignRight) {
  t.text = caption;
  place(t, x, y, width, height, 0);
  t.alignment = alignment;
  t.backcolor = kGrey;
}

}  // namespace

w_clrk::w_clrk() {
  title = "采购入库管理";
  width = 3502;
  height = 2664;
  center = true;
  titlebar = controlmenu = true;
  backcolor = kGrey;
  icon = "AppIcon!";
  windowtype = 3;   // a main window
  windowstate = 2;  // shown at its own size, neither minimised nor maximised
  init_filter_area();
  init_button_column();
  init_datawindows();
}

void w_clrk::init_filter_area() {
  place(ddlb_3, 343, 92, 549, 940, 60);
  ddlb_3.textsize = 9;
  label(st_6, "供应商：", 46, 92, 302, 60);
  label(st_4, "至", 343, 496, 549, 56, kAlignCentre);
  place(uo_3, 343, 568, 549, uo_3.height, 30);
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

void w_clrk::init_button_column() {
  button(cb_7, "审核", 2427, 572, 60);
  cb_7.visible = false;
  cb_7.enabled = false;
  button(cb_6, "退出", 2427, 652, 60);
  button(cb_5, "打印", 2427, 508, 40);
  button(cb_4, "保存", 2427, 364, 60);
  button(cb_3, "删除", 2427, 220, 60);
  button(cb_2, "新增", 2427, 76, 60);
  button(cb_1, "检索", 494, 720, 70);
}

void w_clrk::init_datawindows() {
  place(dw_3, 2322, 984, 686, 400, 70);
  dw_3.visible = false;
  dw_3.title = "none";
  dw_3.set_dataobject(d_clrk_print());
  place(dw_2, 18, 864, 3433, 1608, 40);
  dw_2.set_dataobject(d_clrk());
  place(dw_1, 987, 64, 1266, 732, 60);
  dw_1.set_dataobject(d_clrk_1());
}

void w_clrk::create() {
  add(cb_7, "cb_7");
  add(ddlb_3, "ddlb_3");
  add(st_6, "st_6");
  add(dw_3, "dw_3");
  add(cb_6, "cb_6");
  add(cb_5, "cb_5");
  add(cb_4, "cb_4");
  add(cb_3, "cb_3");
  add(cb_2, "cb_2");
  add(dw_2, "dw_2");
  add(st_4, "st_4");
  add(uo_3, "uo_3");
  add(ddlb_1, "ddlb_1");
  add(uo_2, "uo_2");
  add(st_3, "st_3");
  add(dw_1, "dw_1");
  add(cb_1, "cb_1");
  add(sle_1, "sle_1");
  add(st_2, "st_2");
  add(st_1, "st_1");
  add(gb_1, "gb_1");
  // The settlement guard takes the item change in place of itemchanged.
  dw_1.bind(rt::Event::notify_itemchanged, rt::Event::ue_itemchang);
  dw_1.bind(rt::Event::notify_dropdown, rt::Event::dropdown);
}

long w_clrk::open() {
  dw_1.settransobject(sqlca());
  dw_2.settransobject(sqlca());
  dw_3.settransobject(sqlca());
  rt::Value min_d = rt::Value::null(rt::Type::DateTime), max_d = rt::Value::null(rt::Type::DateTime);
  sqlca().select_into("SELECT Min ( rkrq ) , Max ( rkrq ) From cl_rk", {}, {&min_d, &max_d});
  uo_2.of_setdatetime(min_d);
  uo_3.of_setdatetime(max_d);
  if (is_type == rt::Value("visit")) disable_editing();
  if (is_type == rt::Value("sh")) {
    disable_editing();
    cb_7.enabled = true;
  }
  lsh = "";
  return message().eventresult;
}

void w_clrk::disable_editing() {
  cb_2.enabled = false;
  cb_3.enabled = false;
  cb_4.enabled = false;
}

long w_clrk::resize() {
  dw_2.height = height - dw_2.y - 200;
  dw_2.width = width - 100;
  gb_1.width = dw_2.width;
  dw_1.width = width - dw_1.x - 800;
  cb_2.x = width - 600;
  for (outside::uo_xpbutton1* b : {&cb_3, &cb_4, &cb_5, &cb_6, &cb_7}) b->x = cb_2.x;
  return message().eventresult;
}

long w_clrk::activate() {
  outside::dw_test = rt::ui::Ref<rt::ui::DataWindowControl>(app(), dw_1);
  return message().eventresult;
}

long w_clrk::cb_6_clicked() {
  cb_6.super(rt::Event::clicked);
  // The window is gone once closewindow returns; the message object is the application's.
  rt::ui::Message& msg = message();
  closewindow();
  return msg.eventresult;
}

long w_clrk::dw_1_constructor() {
  dw_1.super(rt::Event::constructor);
  dw_1.super(rt::Event::constructor);
  is_type = message().openparameter;
  openuserobject(iuo_calendar);
  calendar().of_register(dw_1, "rkrq", 2);
  return message().eventresult;
}

long w_clrk::dw_1_destructor() {
  dw_1.super(rt::Event::destructor);
  closeuserobject(iuo_calendar);
  return message().eventresult;
}

// The string instance variables by name, in declaration order.
constexpr std::pair<const char*, rt::Value w_clrk::*> kVariables[] = {
    {"is_type", &w_clrk::is_type}, {"zt", &w_clrk::zt}, {"rkzt", &w_clrk::rkzt},
    {"lsh", &w_clrk::lsh}, {"khcode", &w_clrk::khcode}};

rt::Value w_clrk::variable(std::string_view name) const {
  for (const auto& [known, member] : kVariables) {
    if (name == known) return this->*member;
  }
  return Window::variable(name);
}

std::vector<std::string> w_clrk::variable_names() const {
  std::vector<std::string> names;
  for (const auto& entry : kVariables) names.emplace_back(entry.first);
  return names;
}

outside::u_calendar& w_clrk::calendar() const {
  if (iuo_calendar == nullptr) throw rt::CallFailed("iuo_calendar holds no object");
  return *iuo_calendar;
}

}  // namespace purchase_receipts

RT_EXPORT_WINDOW(w_clrk) {
  using W = purchase_receipts::w_clrk;
  using rt::Event;
  using rt::ui::handler;
  // Grouped by control: the window's own events first, then the controls in creation order.
  static const rt::ui::VtableInfo info{
      "w_clrk",
      &rt::ui::make_window<W>,
      {
          {"w_clrk", Event::open, handler<&W::open>},
          {"w_clrk", Event::resize, handler<&W::resize>},
          {"w_clrk", Event::activate, handler<&W::activate>},
          {"cb_6", Event::clicked, handler<&W::cb_6_clicked>},
          {"dw_1", Event::constructor, handler<&W::dw_1_constructor>},
          {"dw_1", Event::destructor, handler<&W::dw_1_destructor>},
      }};
  return &info;
}
