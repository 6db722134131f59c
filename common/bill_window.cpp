#include "common/bill_window.h"

#include <string>

#include "common/list_refill.h"
#include "common/message_texts.h"
#include "common/narrowing.h"
#include "outside/app_globals.h"
#include "outside/gf_gettime.h"
#include "outside/uf_sql_free.h"
#include "runtime/call_failed.h"
#include "runtime/sql/transaction.h"
#include "runtime/ui/application.h"
#include "runtime/ui/dialogs.h"

namespace common::frame {
namespace {

bool is_new(const BillWindowParts& w) { return w.zt == rt::Value("new"); }

outside::u_calendar& calendar(const BillWindowParts& w) {
  if (w.iuo_calendar == nullptr) throw rt::CallFailed("iuo_calendar holds no object");
  return *w.iuo_calendar;
}

void set_khcode(const BillWindowParts& w, const rt::Value& value) {
  if (w.khcode != nullptr) *w.khcode = value;
}

bool supplier_kept(const BillWindowParts& w, const rt::EventArgs& a) {
  if (a.dwo != "gys" || w.khcode == nullptr || rt::is_missing_text(*w.khcode) || !is_new(w)) return false;
  if (w.window.dialogs().confirm(texts::kTitleSystem, texts::kChangeSupplier, rt::ui::Icon::stopsign,
                                 rt::ui::Buttons::yesno, 2) == 2) {
    return true;
  }
  w.dw_2.reset();
  return false;
}

void start_new_bill(const BillWindowParts& w, const char* date_column) {
  w.zt = "new";
  set_khcode(w, "");
  w.dw_1.insertrow(0);
  w.dw_1.settaborder("zt", 0);
  w.dw_1.setitem(1, date_column, outside::gf_gettime());
  w.cb_3.enabled = false;
  w.cb_1.enabled = false;
  w.cb_2.text = texts::kCancel;
}

}  // namespace

void open(const BillWindowParts& w, const char* date_range_statement) {
  rt::sql::Transaction& sqlca = w.window.sqlca();
  w.dw_1.settransobject(sqlca);
  w.dw_2.settransobject(sqlca);
  if (w.dw_3 != nullptr) w.dw_3->settransobject(sqlca);
  rt::Value min_d = rt::Value::null(rt::Type::DateTime), max_d = rt::Value::null(rt::Type::DateTime);
  sqlca.select_into(date_range_statement, {}, {&min_d, &max_d});
  w.uo_2.of_setdatetime(min_d);
  w.uo_3.of_setdatetime(max_d);
  apply_access_mode(w);
  w.lsh = "";
}

void apply_access_mode(const BillWindowParts& w) {
  auto disable_editing = [&] {
    w.cb_2.enabled = false;
    w.cb_3.enabled = false;
    w.cb_4.enabled = false;
  };
  if (w.is_type == rt::Value("visit")) disable_editing();
  if (w.is_type == rt::Value("sh")) {
    disable_editing();
    w.cb_7.enabled = true;
  }
}

void resize(const BillWindowParts& w) {
  const rt::ui::Window& window = w.window;
  w.dw_2.height = window.height - w.dw_2.y - 200;
  w.dw_2.width = window.width - 100;
  w.gb_1.width = w.dw_2.width;
  w.dw_1.width = window.width - w.dw_1.x - 800;
  w.cb_2.x = window.width - 600;
  for (outside::uo_xpbutton1* b : {&w.cb_3, &w.cb_4, &w.cb_5, &w.cb_6, &w.cb_7}) b->x = w.cb_2.x;
}

void activate(const BillWindowParts& w) {
  outside::dw_test = rt::ui::Ref<rt::ui::DataWindowControl>(w.window.app(), w.dw_1);
}

long exit(const BillWindowParts& w) {
  w.cb_6.super(rt::Event::clicked);
  return w.window.close_from_handler();
}

void attach_calendar(const BillWindowParts& w, rt::ui::DataWindowControl& dw, const char* column) {
  w.is_type = w.window.message().openparameter;
  w.window.openuserobject(w.iuo_calendar);
  calendar(w).of_register(dw, column, 2);
}

void detach_calendar(const BillWindowParts& w) { w.window.closeuserobject(w.iuo_calendar); }

long calendar_dropdown(const BillWindowParts& w) {
  if (w.window.raise(calendar(w), rt::Event::pfc_dropdown) == 1) return 1;
  return w.window.message().eventresult;
}

long click_bill_list(const BillWindowParts& w, const rt::EventArgs& a) {
  w.dw_1.accepttext();
  if (a.row < 1) return w.window.message().eventresult;
  w.dw_1.selectrow(0, false);
  w.dw_1.selectrow(a.row, true);
  if (supplier_kept(w, a)) return 2;
  if (!is_new(w)) load_bill(w, a.row);
  return w.window.message().eventresult;
}

void load_bill(const BillWindowParts& w, long row) {
  rt::Value bill = w.dw_1.getitemstring(row, "lsh");
  if (!bill.is_null() && !(bill == w.lsh)) {
    w.lsh = bill;
    w.dw_2.retrieve(w.lsh);
  }
  // A list without a supplier column belongs to a window that keeps no supplier.
  if (w.khcode != nullptr) *w.khcode = w.dw_1.getitemstring(row, "gys");
}

void narrow_supplier(const BillWindowParts& w, const rt::EventArgs& a) {
  if (a.row < 1 || a.dwo != "gys") return;
  narrow(w.dw_1, "gys", {"suppname_py", "suppname"}, rt::trimblanks(a.data));
}

void narrow(rt::ui::DataWindowControl& dw, const char* column, std::initializer_list<std::string_view> columns,
            const rt::Value& text) {
  outside::uf_sql_free(dw, column, narrowing_condition(columns, text));
}

void toggle_new_bill(const BillWindowParts& w, const char* date_column) {
  empty_for_toggle(w);
  if (w.cb_2.text == texts::kCancel) {
    leave_new_state(w);
    set_khcode(w, "");
  } else {
    start_new_bill(w, date_column);
  }
}

void empty_for_toggle(const BillWindowParts& w) {
  w.dw_1.reset();
  w.dw_2.reset();
  w.dw_2.object("datawindow.readonly") = rt::Value(false);
}

void leave_new_state(const BillWindowParts& w) {
  w.zt = "edit";
  w.dw_1.settaborder("zt", 1);
  w.cb_3.enabled = true;
  w.cb_1.enabled = true;
  w.cb_2.text = texts::kNew;
}

void refill_party_list(rt::ui::Window& w, rt::ui::DropDownListBox& list, const char* statement) {
  refill_list(w, list, {.statement = statement, .columns = 2});
}

}  // namespace common::frame
