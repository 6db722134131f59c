// The bill-window frame: a view of the parts every bill window has (the
// bill list, the line grid or slip form, the print source, the button
// column, the date pickers, the edit state and the current bill, the column
// calendar) and the handler bodies the windows share, as functions over that
// view. A window keeps its controls and variables as its own members, builds
// the view over them (`parts()`), and its short member handlers call these
// functions in the order its algorithm gives. The view borrows; it owns
// nothing and lives no longer than the handler that made it.
#pragma once

#include <initializer_list>
#include <string_view>

#include "outside/u_calendar.h"
#include "outside/u_qim_datetime.h"
#include "outside/ue_sortdw.h"
#include "outside/uo_xpbutton1.h"
#include "runtime/events.h"
#include "runtime/ui/control.h"
#include "runtime/ui/window.h"
#include "runtime/value/value.h"

namespace common {

struct BillWindowParts {
  rt::ui::Window& window;
  outside::ue_sortdw& dw_1;            // the bill list
  outside::ue_sortdw& dw_2;            // the line grid (the slip form)
  rt::ui::DataWindowControl* dw_3;     // the hidden print source; null where the window prints dw_2
  rt::ui::GroupBox& gb_1;              // the frame of the filter area
  outside::u_qim_datetime& uo_2;       // first day of the search
  outside::u_qim_datetime& uo_3;       // last day of the search
  outside::uo_xpbutton1& cb_1;         // 检索
  outside::uo_xpbutton1& cb_2;         // 新增 / 取消
  outside::uo_xpbutton1& cb_3;         // 删除
  outside::uo_xpbutton1& cb_4;         // 保存
  outside::uo_xpbutton1& cb_5;         // 打印
  outside::uo_xpbutton1& cb_6;         // 退出
  outside::uo_xpbutton1& cb_7;         // 审核 / 反审, hidden
  rt::Value& is_type;                  // access mode
  rt::Value& zt;                       // edit state: "", "new" or "edit"
  rt::Value& lsh;                      // current bill, "" for none
  rt::Value* khcode;                   // supplier of the current bill; null where the window keeps none
  outside::u_calendar*& iuo_calendar;  // the column calendar
};

namespace frame {

// Open: binds the DataWindows to sqlca, presets the date range from the
// window's Min/Max statement, applies the access mode, clears the current bill.
void open(const BillWindowParts& w, const char* date_range_statement);
// "visit" disables 新增, 删除 and 保存; "sh" does too and enables the hidden 审核.
void apply_access_mode(const BillWindowParts& w);
// The lists follow the window's size; the button column keeps 600 from its right edge.
void resize(const BillWindowParts& w);
// The active window's bill list becomes the application's `dw_test`.
void activate(const BillWindowParts& w);
// 退出: the ancestor's click, then the window closes without asking.
long exit(const BillWindowParts& w);

// The constructor of the DataWindow holding the date column: the access
// mode from the opener's parameter and the column calendar attached.
void attach_calendar(const BillWindowParts& w, rt::ui::DataWindowControl& dw, const char* column);
void detach_calendar(const BillWindowParts& w);
// The drop-down notification: 1 when the calendar took it.
long calendar_dropdown(const BillWindowParts& w);

// The bill list's click after its ancestor's: highlight, the supplier-change
// question in the new state, and outside it the clicked bill loaded. The
// handler's result: 2 when the user kept the supplier.
long click_bill_list(const BillWindowParts& w, const rt::EventArgs& a);
// Outside the new state the clicked row's bill becomes the current bill;
// its lines are retrieved only when it is another bill.
void load_bill(const BillWindowParts& w, long row);
// Typing in the bill list's supplier narrows its drop-down.
void narrow_supplier(const BillWindowParts& w, const rt::EventArgs& a);
// Typing in (or clicking on) a drop-down column narrows it to `columns`
// holding `text` (its blanks kept: callers trim where their rule says).
void narrow(rt::ui::DataWindowControl& dw, const char* column, std::initializer_list<std::string_view> columns,
            const rt::Value& text);

// 新增 / 取消: both empty the two lists and make the lines editable; 新增
// appends the header row dated now, 取消 leaves the new state.
void toggle_new_bill(const BillWindowParts& w, const char* date_column);
// What the toggle does in both directions: the two lists emptied, the lines editable.
void empty_for_toggle(const BillWindowParts& w);
// What a cancel and a save both end with: the edit state, the status column
// back in the tab order, 删除 and 检索 enabled, the caption 新增.
void leave_new_state(const BillWindowParts& w);

// Empties a filter list and refills it with "code:name" of each row of the
// statement's cursor, keeping the text shown.
void refill_party_list(rt::ui::Window& w, rt::ui::DropDownListBox& list, const char* statement);

}  // namespace frame
}  // namespace common
