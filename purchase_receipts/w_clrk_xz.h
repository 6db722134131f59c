// The order-line picker: lists the approved purchase-order lines of the
// supplier it is opened with, and appends the ticked lines that the receipt
// being edited does not yet hold to the line grid of the purchase-receipt
// window that opened it, which it finds through that window's global
// variable when it opens and keeps as a checked reference.
// The picker owns its four controls as members, made in `create`; it only
// reads the database. Handlers are member functions named <control>_<event>,
// reached only through the table getVtableInfo_w_clrk_xz hands the runtime.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "outside/ue_sortdw.h"
#include "outside/uo_xpbutton1.h"
#include "runtime/events.h"
#include "runtime/ui/application.h"
#include "runtime/ui/control.h"
#include "runtime/ui/vtable.h"
#include "runtime/ui/window.h"
#include "runtime/value/value.h"

namespace purchase_receipts {

class w_clrk;

class w_clrk_xz : public rt::ui::Window {
 public:
  static constexpr const char* kTitle = "订单材料选择";

  w_clrk_xz();
  void create() override;
  rt::Value variable(std::string_view name) const override;
  std::vector<std::string> variable_names() const override;

  // Window events.
  long open();
  long resize();

  long dw_1_clicked(const rt::EventArgs& a);  // highlight, for the eye only
  long cb_1_clicked();                        // 确认: append the ticked lines and close
  long cb_2_clicked();                        // 退出

  // Controls, in creation order.
  rt::ui::DropDownListBox ddlb_1;  // hidden, never filled
  outside::uo_xpbutton1 cb_2;      // 退出
  outside::uo_xpbutton1 cb_1;      // 确认
  outside::ue_sortdw dw_1;         // the order lines

  // Instance variables.
  rt::Value khcode = "";  // the supplier the picker was opened with

 private:
  void init_controls();
  // The receipt window open when the picker opened; once it has closed,
  // reaching it is a runtime error, even with another one open by then.
  w_clrk& receipt_window() const;
  rt::ui::Ref<w_clrk> receipt_;
};

}  // namespace purchase_receipts

RT_EXPORT_WINDOW(w_clrk_xz);
