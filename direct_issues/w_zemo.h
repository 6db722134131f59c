// The direct-issue window: lists the issue bills of the user's region,
// enters issues with material and stock lookup and amounts, saves them under
// the next number of cl_ck with operation-log rows, deletes, prints and, for
// an approver, approves them. The bill-window base owns the controls and the
// standard handlers every bill window has; this class lays them out and adds
// its warehouse list, its print source and the handlers of its own. Handlers
// are reached only through the table getVtableInfo_w_zemo hands the runtime.
#pragma once

#include "common/bill_window.h"
#include "runtime/events.h"
#include "runtime/ui/control.h"
#include "runtime/ui/vtable.h"
#include "runtime/value/value.h"

namespace direct_issues {

class w_zemo : public common::BillWindow {
 public:
  static constexpr const char* kTitle = "材料直接出库管理";

  w_zemo();

  // The filter area: bill search.
  long cb_1_clicked() override;

  long dw_1_itemchanged(const rt::EventArgs& a);  // supplier tracking

  // The line grid.
  long dw_2_clicked(const rt::EventArgs& a) override;        // highlight, "×" line delete, narrowing
  long dw_2_doubleclicked(const rt::EventArgs& a) override;  // line append
  long dw_2_itemchanged(const rt::EventArgs& a);             // material and stock lookup
  long dw_2_editchanged(const rt::EventArgs& a);             // amount rule, narrowing

  long cb_3_clicked() override;  // bill delete
  long cb_4_clicked() override;  // bill save
  long cb_5_clicked() override;  // bill print

  // The window's own controls.
  rt::ui::StaticText st_5;
  rt::ui::DropDownListBox ddlb_2;  // warehouse list, hidden
  rt::ui::DataWindowControl dw_3;  // print source, hidden

 private:
  void create_own() override;
  void init_filter_area();
  void look_up_material(long row, const rt::Value& clbh);
  void look_up_stock(long row, const rt::Value& clbh);
};

}  // namespace direct_issues

RT_EXPORT_WINDOW(w_zemo);
