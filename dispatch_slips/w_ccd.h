// The dispatch-slip window: lists the dispatch slips of the firm's vehicles,
// shows one in the slip form, starts, saves, deletes, prints and approves
// slips. The bill-window base owns the controls and the standard handlers
// every bill window has; this class lays them out, adds its settlement-status
// list and the handlers it answers differently (the column calendar sits on
// the slip form, the list's errors are not silent). Handlers are reached only
// through the table getVtableInfo_w_ccd hands the runtime.
#pragma once

#include "common/bill_window.h"
#include "runtime/events.h"
#include "runtime/ui/control.h"
#include "runtime/ui/vtable.h"

namespace dispatch_slips {

class w_ccd : public common::BillWindow {
 public:
  static constexpr const char* kTitle = "出车单管理";

  w_ccd();

  long cb_1_clicked() override;  // slip search

  // The slip list.
  long dw_1_itemchanged(const rt::EventArgs& a);
  long dw_1_dberror(const rt::EventArgs& a) override;
  long dw_1_itemerror(const rt::EventArgs& a) override;

  // The slip form: the access mode, the calendar on sj, driver narrowing.
  long dw_2_constructor();
  long dw_2_destructor();
  long dw_2_dropdowm();
  long dw_2_clicked(const rt::EventArgs& a) override;
  long dw_2_doubleclicked(const rt::EventArgs& a) override;
  long dw_2_editchanged(const rt::EventArgs& a);
  long dw_2_dberror(const rt::EventArgs& a);
  long dw_2_itemerror(const rt::EventArgs& a);

  long cb_3_clicked() override;  // slip delete
  long cb_4_clicked() override;  // slip save
  long cb_5_clicked() override;  // slip print

  // The window's own controls.
  rt::ui::StaticText st_5;         // 仓库：, hidden
  rt::ui::DropDownListBox ddlb_2;  // settlement-status list

 private:
  void create_own() override;
  void init_filter_area();
  void start_new_bill() override;
  void narrow_driver(long row);
  void show_status(bool shown);
};

}  // namespace dispatch_slips

RT_EXPORT_WINDOW(w_ccd);
