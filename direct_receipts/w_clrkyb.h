// The direct-receipt window: lists receipts of material entered line by line
// without a purchase order (only those registered in regions the user may
// see), edits, saves, deletes and prints them, and logs what was done to
// each bill. The bill-window base owns the controls and the standard
// handlers every bill window has; this class lays them out and adds its
// warehouse list, its print source and the handlers of its own. Handlers are
// reached only through the table getVtableInfo_w_clrkyb hands the runtime.
#pragma once

#include <string>

#include "common/bill_window.h"
#include "runtime/events.h"
#include "runtime/ui/control.h"
#include "runtime/ui/vtable.h"
#include "runtime/value/value.h"

namespace direct_receipts {

class w_clrkyb : public common::BillWindow {
 public:
  static constexpr const char* kTitle = "材料直接入库管理";

  w_clrkyb();

  // The filter area.
  long cb_1_clicked() override;  // bill search with the region rule

  // The line grid.
  long dw_2_clicked(const rt::EventArgs& a) override;        // line highlight, delete, narrowing
  long dw_2_doubleclicked(const rt::EventArgs& a) override;  // line append
  long dw_2_itemchanged(const rt::EventArgs& a);             // material lookup
  long dw_2_editchanged(const rt::EventArgs& a);             // amount rule, narrowing while typing

  long cb_3_clicked() override;  // bill delete
  long cb_4_clicked() override;  // bill save
  long cb_5_clicked() override;  // bill print

  // The window's own controls.
  rt::ui::StaticText st_5;         // warehouse label, hidden
  rt::ui::DropDownListBox ddlb_2;  // warehouse filter, hidden and never filled
  rt::ui::DataWindowControl dw_3;  // print source, hidden

 private:
  void create_own() override;
  void init_filter_area();
  // Material lookup: name, specification, colour and unit of the line's material.
  void look_up_material(long row, const std::string& code);
};

}  // namespace direct_receipts

RT_EXPORT_WINDOW(w_clrkyb);
