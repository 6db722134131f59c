// The dispatch-slip window: lists the dispatch slips of the firm's vehicles,
// shows one in the slip form, starts, saves, deletes, prints and approves
// slips. The window owns its 22 controls as members, made in `create` in
// their fixed order and destroyed by the runtime in the same order; the
// column calendar is a user object the window places and removes on the slip
// form's behalf. Handlers are member functions named <control>_<event> (the
// window's own events by their event name), reached only through the table
// getVtableInfo_w_ccd hands the runtime.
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

namespace dispatch_slips {

class w_ccd : public rt::ui::Window {
 public:
  static constexpr const char* kTitle = "出车单管理";

  w_ccd();
  void create() override;
  rt::Value variable(std::string_view name) const override;
  std::vector<std::string> variable_names() const override;

  // Window events.
  long open();
  long resize();
  long activate();

  long cb_6_clicked();     // exit
  long cb_1_clicked();     // slip search
  long ddlb_3_getfocus();  // driver list refill

  // The slip list.
  long dw_1_constructor();
  long dw_1_destructor();
  long dw_1_clicked(const rt::EventArgs& a);       // slip loading
  long dw_1_ue_itemchang(const rt::EventArgs& a);  // settlement guard
  long dw_1_itemchanged(const rt::EventArgs& a);
  long dw_1_editchanged(const rt::EventArgs& a);
  long dw_1_dropdown();
  long dw_1_dberror(const rt::EventArgs& a);
  long dw_1_itemerror(const rt::EventArgs& a);

  // The slip form: the access mode, the calendar on sj, driver narrowing.
  long dw_2_constructor();
  long dw_2_destructor();
  long dw_2_dropdowm();
  long dw_2_clicked(const rt::EventArgs& a);
  long dw_2_doubleclicked(const rt::EventArgs& a);
  long dw_2_editchanged(const rt::EventArgs& a);
  long dw_2_dberror(const rt::EventArgs& a);
  long dw_2_itemerror(const rt::EventArgs& a);

  long cb_2_clicked();  // new/cancel toggle
  long cb_3_clicked();  // slip delete
  long cb_4_clicked();  // slip save
  long cb_5_clicked();  // slip print
  long cb_7_clicked();  // approval toggle

  // The frame's view of this window's standard parts.
  common::BillWindowParts parts();

  // Controls, in creation order.
  outside::uo_xpbutton1 cb_7;      // 审核, hidden
  rt::ui::DropDownListBox ddlb_3;  // driver list
  rt::ui::StaticText st_6;
  rt::ui::StaticText st_5;         // 仓库：, hidden
  rt::ui::DropDownListBox ddlb_2;  // settlement-status list
  outside::uo_xpbutton1 cb_6;      // 退出
  outside::uo_xpbutton1 cb_5;      // 打印
  outside::uo_xpbutton1 cb_4;      // 保存
  outside::uo_xpbutton1 cb_3;      // 删除
  outside::uo_xpbutton1 cb_2;      // 新增 / 取消
  outside::ue_sortdw dw_2;         // slip form
  rt::ui::StaticText st_4;
  outside::u_qim_datetime uo_3;    // last day of the range
  rt::ui::DropDownListBox ddlb_1;  // status list, hidden
  outside::u_qim_datetime uo_2;    // first day of the range
  rt::ui::StaticText st_3;
  outside::ue_sortdw dw_1;       // slip list
  outside::uo_xpbutton1 cb_1;    // 检索
  rt::ui::SingleLineEdit sle_1;  // slip number
  rt::ui::StaticText st_2;
  rt::ui::StaticText st_1;
  rt::ui::GroupBox gb_1;

  // Instance variables.
  rt::Value is_type = "";  // access mode: "visit", "sh" or full editing
  rt::Value zt = "";       // edit state: "", "new" or "edit"
  rt::Value lsh = "";      // current slip, "" for none
  outside::u_calendar* iuo_calendar = nullptr;

 private:
  void init_filter_area();
  void start_new_slip();
  void narrow_driver(long row);
  void show_status(bool shown);
};

}  // namespace dispatch_slips

RT_EXPORT_WINDOW(w_ccd);
