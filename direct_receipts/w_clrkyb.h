// The direct-receipt window: lists receipts of material entered line by line
// without a purchase order (only those registered in regions the user may
// see), edits, saves, deletes and prints them, and logs what was done to
// each bill. The window owns its 23 controls as members, made in `create` in
// their fixed order and destroyed by the runtime in the same order; the
// column calendar is a user object the window places and removes on the bill
// list's behalf. Handlers are member functions named <control>_<event> (the
// window's own events by their event name), reached only through the table
// getVtableInfo_w_clrkyb hands the runtime.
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

namespace direct_receipts {

class w_clrkyb : public rt::ui::Window {
 public:
  static constexpr const char* kTitle = "材料直接入库管理";

  w_clrkyb();
  void create() override;
  rt::Value variable(std::string_view name) const override;
  std::vector<std::string> variable_names() const override;

  // Window events.
  long open();
  long resize();
  long activate();

  // The exit button.
  long cb_6_clicked();

  // The filter area.
  long cb_1_clicked();     // bill search with the region rule
  long ddlb_3_getfocus();  // supplier filter list refill

  // The bill list.
  long dw_1_constructor();  // access mode, column calendar
  long dw_1_destructor();
  long dw_1_clicked(const rt::EventArgs& a);      // bill loading
  long dw_1_editchanged(const rt::EventArgs& a);  // supplier drop-down narrowing
  long dw_1_dropdown();                           // column calendar
  long dw_1_dberror(const rt::EventArgs& a);      // silent DataWindow errors
  long dw_1_itemerror(const rt::EventArgs& a);
  long dw_1_ue_itemchang(const rt::EventArgs& a);  // settlement guard

  // The line grid and the new bill.
  long cb_2_clicked();                              // new/cancel toggle
  long dw_2_clicked(const rt::EventArgs& a);        // line highlight, delete, narrowing
  long dw_2_doubleclicked(const rt::EventArgs& a);  // line append
  long dw_2_itemchanged(const rt::EventArgs& a);    // material lookup
  long dw_2_editchanged(const rt::EventArgs& a);    // amount rule, narrowing while typing

  // The button column.
  long cb_3_clicked();  // bill delete
  long cb_4_clicked();  // bill save
  long cb_5_clicked();  // bill print
  long cb_7_clicked();  // approval toggle

  // The frame's view of this window's standard parts.
  common::BillWindowParts parts();

  // Controls, in creation order.
  outside::uo_xpbutton1 cb_7;      // 审核, hidden
  rt::ui::DropDownListBox ddlb_3;  // supplier filter
  rt::ui::StaticText st_6;
  rt::ui::StaticText st_5;         // warehouse label, hidden
  rt::ui::DropDownListBox ddlb_2;  // warehouse filter, hidden and never filled
  rt::ui::DataWindowControl dw_3;  // print source, hidden
  outside::uo_xpbutton1 cb_6;      // 退出
  outside::uo_xpbutton1 cb_5;      // 打印
  outside::uo_xpbutton1 cb_4;      // 保存
  outside::uo_xpbutton1 cb_3;      // 删除
  outside::uo_xpbutton1 cb_2;      // 新增 / 取消
  outside::ue_sortdw dw_2;         // line grid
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
  rt::Value khcode = "";   // supplier of the bill last clicked in the list
  outside::u_calendar* iuo_calendar = nullptr;

 private:
  void init_filter_area();
  // Material lookup: name, specification, colour and unit of the line's material.
  void look_up_material(long row, const std::string& code);
};

}  // namespace direct_receipts

RT_EXPORT_WINDOW(w_clrkyb);
