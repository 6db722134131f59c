// The direct-issue window: lists the issue bills of the user's region,
// enters issues with material and stock lookup and amounts, saves them under
// the next number of cl_ck with operation-log rows, deletes, prints and, for
// an approver, approves them. The window owns its 23 controls as members,
// made in `create` in their fixed order and destroyed by the runtime in the
// same order; the column calendar is a user object the window places and
// removes on the bill list's behalf. Handlers are member functions named
// <control>_<event> (the window's own events by their event name), reached
// only through the table getVtableInfo_w_zemo hands the runtime.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/bill_window.h"
#include "outside/u_calendar.h"
#include "outside/u_qim_datetime.h"
#include "outside/ue_sortdw.h"
#include "outside/uo_xpbutton1.h"
#include "runtime/events.h"
#include "runtime/ui/control.h"
#include "runtime/ui/vtable.h"
#include "runtime/ui/window.h"
#include "runtime/value/value.h"

namespace direct_issues {

class w_zemo : public rt::ui::Window {
 public:
  static constexpr const char* kTitle = "材料直接出库管理";

  w_zemo();
  void create() override;
  rt::Value variable(std::string_view name) const override;
  std::vector<std::string> variable_names() const override;

  // Window events and the exit button.
  long open();
  long resize();
  long activate();
  long cb_6_clicked();

  // The filter area: bill search and the (hidden) supplier list's refill.
  long cb_1_clicked();
  long ddlb_3_getfocus();

  // The bill list.
  long dw_1_constructor();  // access mode, column calendar
  long dw_1_destructor();
  long dw_1_clicked(const rt::EventArgs& a);      // bill loading, supplier change warning
  long dw_1_editchanged(const rt::EventArgs& a);  // supplier drop-down narrowing
  long dw_1_dropdown();                           // column calendar
  long dw_1_dberror(const rt::EventArgs& a);      // silent DataWindow errors
  long dw_1_itemerror(const rt::EventArgs& a);
  long dw_1_ue_itemchang(const rt::EventArgs& a);  // settlement guard
  long dw_1_itemchanged(const rt::EventArgs& a);   // supplier tracking

  // The line grid.
  long dw_2_clicked(const rt::EventArgs& a);        // highlight, "×" line delete, narrowing
  long dw_2_doubleclicked(const rt::EventArgs& a);  // line append
  long dw_2_itemchanged(const rt::EventArgs& a);    // material and stock lookup
  long dw_2_editchanged(const rt::EventArgs& a);    // amount rule, narrowing

  // The button column.
  long cb_2_clicked();  // new/cancel toggle
  long cb_3_clicked();  // bill delete
  long cb_4_clicked();  // bill save
  long cb_5_clicked();  // bill print
  long cb_7_clicked();  // approval toggle

  // The frame's view of this window's standard parts.
  common::BillWindowParts parts();

  // Controls, in creation order.
  outside::uo_xpbutton1 cb_7;      // 审核, hidden
  rt::ui::DropDownListBox ddlb_3;  // supplier filter, hidden
  rt::ui::StaticText st_6;
  rt::ui::StaticText st_5;
  rt::ui::DropDownListBox ddlb_2;  // warehouse list, hidden
  rt::ui::DataWindowControl dw_3;  // print source, hidden
  outside::uo_xpbutton1 cb_6;      // 退出
  outside::uo_xpbutton1 cb_5;      // 打印
  outside::uo_xpbutton1 cb_4;      // 保存
  outside::uo_xpbutton1 cb_3;      // 删除
  outside::uo_xpbutton1 cb_2;      // 新增 / 取消
  outside::ue_sortdw dw_2;         // line grid
  rt::ui::StaticText st_4;
  outside::u_qim_datetime uo_3;    // last day of the range
  rt::ui::DropDownListBox ddlb_1;  // status list, hidden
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
  rt::Value khcode = "";   // supplier of the clicked bill
  outside::u_calendar* iuo_calendar = nullptr;

 private:
  void init_filter_area();
  void look_up_material(long row, const rt::Value& clbh);
  void look_up_stock(long row, const rt::Value& clbh);
};

}  // namespace direct_issues

RT_EXPORT_WINDOW(w_zemo);
