// The bill-window base: the controls every bill window has (the bill list,
// the line grid or slip form, the filter area's lists, edit and labels, the
// group box, the two date pickers, the seven buttons, the column calendar)
// and its edit state, with the handlers of their standard events. A window
// derives from it, declares its own controls and handlers, overrides the
// standard handlers it answers differently, and names the rest of its
// differences (statements, flags) in one `Differences` constant. `create`
// makes the controls in the order every bill window has, the window's own
// (`create_own`) after st_6; `handler_rows` gives the table rows of the
// standard events, so a window's table lists only its own.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "common/approval_toggle.h"
#include "common/list_refill.h"
#include "common/settlement_guard.h"
#include "outside/u_calendar.h"
#include "outside/u_qim_datetime.h"
#include "outside/ue_sortdw.h"
#include "outside/uo_xpbutton1.h"
#include "runtime/events.h"
#include "runtime/ui/control.h"
#include "runtime/ui/vtable.h"
#include "runtime/ui/window.h"
#include "runtime/value/value.h"

namespace common {

class BillWindow : public rt::ui::Window {
 public:
  // What sets a window apart in the standard events.
  struct Differences {
    const char* date_range;  // the Min and Max of the bill dates, preset on open
    // What the party filter lists, rebuilt on every focus keeping the text shown.
    ListRefill party_list;
    const ApprovalStatements& approval;
    const SettlementGuard& settlement_guard;
    // The material bills keep the supplier of the current bill (khcode) and
    // the status of the bill being saved (rkzt); the dispatch slip neither.
    bool keeps_supplier = true;
    // The settlement guard hands a change it takes on to itemchanged.
    bool passes_item_change = false;
    // The column calendar sits on the bill list's rkrq; elsewhere the window
    // places it itself and the list's drop-down goes unanswered.
    bool calendar_on_list = true;
  };

  explicit BillWindow(const Differences& differences) : differences_(differences) {}
  void create() final;

  // The rows of the standard events, then the window's `own` rows.
  static std::vector<rt::ui::HandlerEntry> handler_rows(const char* window,
                                                        std::initializer_list<rt::ui::HandlerEntry> own);

  // is_type, zt, rkzt, lsh, khcode; a window that keeps no supplier is_type, zt and lsh.
  rt::Value variable(std::string_view name) const override;
  std::vector<std::string> variable_names() const override;

  // The window's own events.
  long open();    // DataWindows on sqlca, the date range, the access mode, no current bill
  long resize();  // the lists follow the window; the button column keeps 600 from its right edge
  long activate();

  long ddlb_3_getfocus();  // the party filter refilled

  // The buttons alike everywhere: 退出, 审核 and 新增 / 取消.
  long cb_6_clicked();
  long cb_7_clicked();
  long cb_2_clicked();
  virtual long cb_1_clicked() = 0;
  virtual long cb_3_clicked() = 0;
  virtual long cb_4_clicked() = 0;
  virtual long cb_5_clicked() = 0;

  // The bill list.
  long dw_1_constructor();
  long dw_1_destructor();
  long dw_1_clicked(const rt::EventArgs& a);  // highlight, the supplier question, the bill loaded
  long dw_1_editchanged(const rt::EventArgs& a);
  long dw_1_dropdown();
  virtual long dw_1_dberror(const rt::EventArgs& a);
  virtual long dw_1_itemerror(const rt::EventArgs& a);
  long dw_1_ue_itemchang(const rt::EventArgs& a);

  // The line grid (the slip form).
  virtual long dw_2_clicked(const rt::EventArgs& a) = 0;
  virtual long dw_2_doubleclicked(const rt::EventArgs& a) = 0;

  // In the new state, from 新增 until 取消 or a save.
  bool is_new() const { return zt == rt::Value("new"); }
  // What a cancel and a save both end with: the edit state, the status column
  // back in the tab order, 删除 and 检索 enabled, the caption 新增.
  void leave_new_state();
  // 新增's new header row, dated now; a window whose header is another form
  // starts its own, ending with enter_new_state.
  virtual void start_new_bill();
  // The new state: 删除 and 检索 disabled, the caption 取消.
  void enter_new_state();
  // The end of every search: no lines, no current bill, the edit state.
  long end_search();
  // Typing in (or clicking on) a drop-down column narrows it to `columns`
  // holding `text` (its blanks kept: callers trim where their rule says).
  static void narrow(rt::ui::DataWindowControl& dw, const char* column, std::initializer_list<std::string_view> columns,
                     const rt::Value& text);

  // Controls every bill window has, in creation order.
  outside::uo_xpbutton1 cb_7;      // 审核 / 反审, hidden
  rt::ui::DropDownListBox ddlb_3;  // party filter
  rt::ui::StaticText st_6;
  outside::uo_xpbutton1 cb_6;  // 退出
  outside::uo_xpbutton1 cb_5;  // 打印
  outside::uo_xpbutton1 cb_4;  // 保存
  outside::uo_xpbutton1 cb_3;  // 删除
  outside::uo_xpbutton1 cb_2;  // 新增 / 取消
  outside::ue_sortdw dw_2;     // line grid (slip form)
  rt::ui::StaticText st_4;
  outside::u_qim_datetime uo_3;    // last day of the range
  rt::ui::DropDownListBox ddlb_1;  // status filter, hidden
  outside::u_qim_datetime uo_2;    // first day of the range
  rt::ui::StaticText st_3;
  outside::ue_sortdw dw_1;       // bill list
  outside::uo_xpbutton1 cb_1;    // 检索
  rt::ui::SingleLineEdit sle_1;  // bill number
  rt::ui::StaticText st_2;
  rt::ui::StaticText st_1;
  rt::ui::GroupBox gb_1;

  // Instance variables.
  rt::Value is_type = "";  // access mode: "visit", "sh" or full editing
  rt::Value zt = "";       // edit state: "", "new" or "edit"
  rt::Value rkzt = "";     // status of the bill being saved
  rt::Value lsh = "";      // current bill, "" for none
  rt::Value khcode = "";   // supplier of the current bill
  outside::u_calendar* iuo_calendar = nullptr;

 protected:
  // Makes the window's own controls, in its order, with `add`.
  virtual void create_own() {}
  // The silent answer to a DataWindow's errors: the ancestor's, then handled (1).
  static long silent(rt::ui::DataWindowControl& dw, rt::Event e, const rt::EventArgs& a);
  // The constructor of the DataWindow holding the date column: the access
  // mode from the opener's parameter and the column calendar attached.
  void attach_calendar(rt::ui::DataWindowControl& dw, const char* column);
  void detach_calendar();
  // The drop-down notification: 1 when the calendar took it.
  long calendar_dropdown();

 private:
  outside::u_calendar& calendar() const;
  void apply_access_mode();
  bool supplier_kept(const rt::EventArgs& a);
  // Outside the new state the clicked row's bill becomes the current bill;
  // its lines are retrieved only when it is another bill.
  void load_bill(long row);
  // 新增 appends the header row dated now; 取消 leaves the new state.
  void toggle_new_bill();
  // What the toggle does in both directions: the two lists emptied, the lines editable.
  void empty_for_toggle();

  const Differences& differences_;
};

}  // namespace common
