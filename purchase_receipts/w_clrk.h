// The purchase-receipt window: lists receipts of material against
// purchase-order lines, edits, saves, deletes and prints them. The
// bill-window base owns the controls and the standard handlers every bill
// window has; this class lays them out and adds its print source and the
// handlers of its own. Handlers are reached only through the table
// getVtableInfo_w_clrk hands the runtime.
#pragma once

#include "common/bill_window.h"
#include "runtime/events.h"
#include "runtime/ui/control.h"
#include "runtime/ui/vtable.h"

namespace purchase_receipts {

class w_clrk : public common::BillWindow {
 public:
  static constexpr const char* kTitle = "采购入库管理";

  w_clrk();

  long cb_1_clicked() override;                              // bill search
  long dw_2_clicked(const rt::EventArgs& a) override;        // line highlight and delete
  long dw_2_doubleclicked(const rt::EventArgs& a) override;  // order-line picker
  long cb_3_clicked() override;                              // bill delete
  long cb_4_clicked() override;                              // bill save
  long cb_5_clicked() override;                              // bill print

  // The window's own controls.
  rt::ui::DataWindowControl dw_3;  // print source, hidden

 private:
  void create_own() override;
  void init_filter_area();
};

}  // namespace purchase_receipts

RT_EXPORT_WINDOW(w_clrk);
