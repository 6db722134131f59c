#include "common/bill_window.h"

#include "common/message_texts.h"
#include "common/narrowing.h"
#include "outside/app_globals.h"
#include "outside/gf_gettime.h"
#include "outside/uf_sql_free.h"
#include "runtime/call_failed.h"
#include "runtime/sql/transaction.h"
#include "runtime/ui/application.h"
#include "runtime/ui/dialogs.h"

namespace common {
namespace {

// The header date of the material bills, where their calendar sits.
constexpr const char* kBillDate = "rkrq";

// The instance variables hosts and tests read, in the order they are listed.
struct Variable {
  const char* name;
  rt::Value BillWindow::*member;
  bool supplier_only;  // held only by a window that keeps the supplier
};

constexpr Variable kVariables[] = {
    {"is_type", &BillWindow::is_type, false}, {"zt", &BillWindow::zt, false},        {"rkzt", &BillWindow::rkzt, true},
    {"lsh", &BillWindow::lsh, false},         {"khcode", &BillWindow::khcode, true},
};

bool held(const Variable& v, bool keeps_supplier) { return keeps_supplier || !v.supplier_only; }

}  // namespace

rt::Value BillWindow::variable(std::string_view name) const {
  for (const Variable& v : kVariables) {
    if (name == v.name && held(v, differences_.keeps_supplier)) return this->*v.member;
  }
  return Window::variable(name);
}

std::vector<std::string> BillWindow::variable_names() const {
  std::vector<std::string> names;
  for (const Variable& v : kVariables) {
    if (held(v, differences_.keeps_supplier)) names.push_back(v.name);
  }
  return names;
}

std::vector<rt::ui::HandlerEntry> BillWindow::handler_rows(const char* window,
                                                           std::initializer_list<rt::ui::HandlerEntry> own) {
  using rt::Event;
  using rt::ui::handler;
  using W = BillWindow;
  std::vector<rt::ui::HandlerEntry> rows{
      {window, Event::open, handler<&W::open>},
      {window, Event::resize, handler<&W::resize>},
      {window, Event::activate, handler<&W::activate>},
      {"cb_7", Event::clicked, handler<&W::cb_7_clicked>},
      {"ddlb_3", Event::getfocus, handler<&W::ddlb_3_getfocus>},
      {"cb_6", Event::clicked, handler<&W::cb_6_clicked>},
      {"cb_5", Event::clicked, handler<&W::cb_5_clicked>},
      {"cb_4", Event::clicked, handler<&W::cb_4_clicked>},
      {"cb_3", Event::clicked, handler<&W::cb_3_clicked>},
      {"cb_2", Event::clicked, handler<&W::cb_2_clicked>},
      {"dw_2", Event::clicked, handler<&W::dw_2_clicked>},
      {"dw_2", Event::doubleclicked, handler<&W::dw_2_doubleclicked>},
      {"dw_1", Event::constructor, handler<&W::dw_1_constructor>},
      {"dw_1", Event::destructor, handler<&W::dw_1_destructor>},
      {"dw_1", Event::clicked, handler<&W::dw_1_clicked>},
      {"dw_1", Event::editchanged, handler<&W::dw_1_editchanged>},
      {"dw_1", Event::dropdown, handler<&W::dw_1_dropdown>},
      {"dw_1", Event::dberror, handler<&W::dw_1_dberror>},
      {"dw_1", Event::itemerror, handler<&W::dw_1_itemerror>},
      {"dw_1", Event::ue_itemchang, handler<&W::dw_1_ue_itemchang>},
      {"cb_1", Event::clicked, handler<&W::cb_1_clicked>},
  };
  rows.insert(rows.end(), own);
  return rows;
}

void BillWindow::create() {
  add(cb_7, "cb_7");
  add(ddlb_3, "ddlb_3");
  add(st_6, "st_6");
  create_own();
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
}

long BillWindow::open() {
  rt::sql::Transaction& transaction = sqlca();
  for (rt::ui::Control* c : control) {
    if (auto* dw = dynamic_cast<rt::ui::DataWindowControl*>(c)) dw->settransobject(transaction);
  }
  rt::Value min_d = rt::Value::null(rt::Type::DateTime), max_d = rt::Value::null(rt::Type::DateTime);
  transaction.select_into(differences_.date_range, {}, {&min_d, &max_d});
  uo_2.of_setdatetime(min_d);
  uo_3.of_setdatetime(max_d);
  apply_access_mode();
  lsh = "";
  return message().eventresult;
}

// "visit" disables 新增, 删除 and 保存; "sh" does too and enables the hidden 审核.
void BillWindow::apply_access_mode() {
  auto disable_editing = [&] {
    cb_2.enabled = false;
    cb_3.enabled = false;
    cb_4.enabled = false;
  };
  if (is_type == rt::Value("visit")) disable_editing();
  if (is_type == rt::Value("sh")) {
    disable_editing();
    cb_7.enabled = true;
  }
}

long BillWindow::resize() {
  dw_2.height = height - dw_2.y - 200;
  dw_2.width = width - 100;
  gb_1.width = dw_2.width;
  dw_1.width = width - dw_1.x - 800;
  cb_2.x = width - 600;
  for (outside::uo_xpbutton1* b : {&cb_3, &cb_4, &cb_5, &cb_6, &cb_7}) b->x = cb_2.x;
  return message().eventresult;
}

// The active window's bill list becomes the application's `dw_test`.
long BillWindow::activate() {
  outside::dw_test = rt::ui::Ref<rt::ui::DataWindowControl>(app(), dw_1);
  return message().eventresult;
}

long BillWindow::ddlb_3_getfocus() {
  refill_list(*this, ddlb_3, differences_.party_list);
  return message().eventresult;
}

// The ancestor's click, then the window closes without asking.
long BillWindow::cb_6_clicked() {
  cb_6.super(rt::Event::clicked);
  return close_from_handler();
}

// The time is taken before anything is tested.
long BillWindow::cb_7_clicked() {
  cb_7.super(rt::Event::clicked);
  rt::Value shsj = outside::gf_gettime();
  ApprovalToggle toggle(*this, dw_1, cb_7, cb_1, differences_.approval);
  toggle.run(shsj, outside::gs_userid);
  return message().eventresult;
}

// 新增 starts a new bill with an empty header row; 取消 abandons it. Both
// drop whatever the two lists held without asking.
long BillWindow::cb_2_clicked() {
  cb_2.super(rt::Event::clicked);
  toggle_new_bill();
  return message().eventresult;
}

// The ancestor's constructor runs twice, as the bill list has always done.
long BillWindow::dw_1_constructor() {
  dw_1.super(rt::Event::constructor);
  dw_1.super(rt::Event::constructor);
  if (differences_.calendar_on_list) attach_calendar(dw_1, kBillDate);
  return message().eventresult;
}

long BillWindow::dw_1_destructor() {
  dw_1.super(rt::Event::destructor);
  if (differences_.calendar_on_list) detach_calendar();
  return message().eventresult;
}

long BillWindow::dw_1_clicked(const rt::EventArgs& a) {
  dw_1.super(rt::Event::clicked, a);
  dw_1.accepttext();
  if (a.row < 1) return message().eventresult;
  dw_1.selectrow(0, false);
  dw_1.selectrow(a.row, true);
  if (supplier_kept(a)) return 2;
  if (!is_new()) load_bill(a.row);
  return message().eventresult;
}

// Typing in the bill list's supplier narrows its drop-down.
long BillWindow::dw_1_editchanged(const rt::EventArgs& a) {
  dw_1.super(rt::Event::editchanged, a);
  if (a.row >= 1 && a.dwo == "gys") narrow(dw_1, "gys", {"suppname_py", "suppname"}, rt::trimblanks(a.data));
  return message().eventresult;
}

// The calendar takes the drop-down of its own column only.
long BillWindow::dw_1_dropdown() { return differences_.calendar_on_list ? calendar_dropdown() : message().eventresult; }

long BillWindow::dw_1_dberror(const rt::EventArgs& a) { return silent(dw_1, rt::Event::dberror, a); }

long BillWindow::dw_1_itemerror(const rt::EventArgs& a) { return silent(dw_1, rt::Event::itemerror, a); }

// The records counted are the current bill's, whichever row is edited.
long BillWindow::dw_1_ue_itemchang(const rt::EventArgs& a) {
  if (differences_.settlement_guard.refuses(sqlca(), dialogs(), lsh, a)) return 2;
  if (differences_.passes_item_change) raise(dw_1, rt::Event::itemchanged, a);
  return message().eventresult;
}

long BillWindow::silent(rt::ui::DataWindowControl& dw, rt::Event e, const rt::EventArgs& a) {
  dw.super(e, a);
  return 1;
}

outside::u_calendar& BillWindow::calendar() const {
  if (iuo_calendar == nullptr) throw rt::CallFailed("iuo_calendar holds no object");
  return *iuo_calendar;
}

void BillWindow::attach_calendar(rt::ui::DataWindowControl& dw, const char* column) {
  is_type = message().openparameter;
  openuserobject(iuo_calendar);
  calendar().of_register(dw, column, 2);
}

void BillWindow::detach_calendar() { closeuserobject(iuo_calendar); }

long BillWindow::calendar_dropdown() {
  if (raise(calendar(), rt::Event::pfc_dropdown) == 1) return 1;
  return message().eventresult;
}

// In the new state a click on the supplier asks first: keeping it (2) ends
// the click, changing it empties the lines.
bool BillWindow::supplier_kept(const rt::EventArgs& a) {
  if (a.dwo != "gys" || !differences_.keeps_supplier || rt::is_missing_text(khcode) || !is_new()) return false;
  if (dialogs().confirm(texts::kTitleSystem, texts::kChangeSupplier, rt::ui::Icon::stopsign, rt::ui::Buttons::yesno,
                        2) == 2) {
    return true;
  }
  dw_2.reset();
  return false;
}

void BillWindow::load_bill(long row) {
  rt::Value bill = dw_1.getitemstring(row, "lsh");
  if (!bill.is_null() && !(bill == lsh)) {
    lsh = bill;
    dw_2.retrieve(lsh);
  }
  // A list without a supplier column belongs to a window that keeps no supplier.
  if (differences_.keeps_supplier) khcode = dw_1.getitemstring(row, "gys");
}

void BillWindow::narrow(rt::ui::DataWindowControl& dw, const char* column,
                        std::initializer_list<std::string_view> columns, const rt::Value& text) {
  outside::uf_sql_free(dw, column, narrowing_condition(columns, text));
}

void BillWindow::toggle_new_bill() {
  empty_for_toggle();
  if (cb_2.text == texts::kCancel) {
    leave_new_state();
    khcode = "";
  } else {
    start_new_bill();
  }
}

void BillWindow::start_new_bill() {
  khcode = "";
  dw_1.insertrow(0);
  dw_1.settaborder("zt", 0);
  dw_1.setitem(1, kBillDate, outside::gf_gettime());
  enter_new_state();
}

void BillWindow::enter_new_state() {
  zt = "new";
  cb_3.enabled = false;
  cb_1.enabled = false;
  cb_2.text = texts::kCancel;
}

void BillWindow::empty_for_toggle() {
  dw_1.reset();
  dw_2.reset();
  dw_2.object("datawindow.readonly") = rt::Value(false);
}

void BillWindow::leave_new_state() {
  zt = "edit";
  dw_1.settaborder("zt", 1);
  cb_3.enabled = true;
  cb_1.enabled = true;
  cb_2.text = texts::kNew;
}

long BillWindow::end_search() {
  dw_2.reset();
  zt = "edit";
  lsh = "";
  return message().eventresult;
}

}  // namespace common
