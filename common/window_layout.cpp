/*
 * Applies the common look of the bill windows by setting properties on controls they already have.
 * The small placing helpers do the work, and the button, label, grid and print helpers add
 * captions, colours and DataWindow definitions on top.
 */
#include "common/window_layout.h"

namespace common::window_layout {

void bill_window(rt::ui::Window& w, const char* title) {
  w.title = title;
  w.width = 3502;
  w.height = 2664;
  w.center = true;
  w.titlebar = w.controlmenu = true;
  w.backcolor = kGrey;
  w.icon = "AppIcon!";
  w.windowtype = 3;   // a main window
  w.windowstate = 2;  // shown at its own size, neither minimised nor maximised
}

void place(rt::ui::Control& c, long x, long y, long width, long height, int tab) {
  c.x = x;
  c.y = y;
  c.width = width;
  c.height = height;
  c.taborder = tab;
}

// Passes the control's present width and height back in, so they must be set before this is
// called.
void place(rt::ui::Control& c, long x, long y, int tab) { place(c, x, y, c.width, c.height, tab); }

void button(outside::uo_xpbutton1& b, const char* caption, long x, long y, int tab) {
  b.text = caption;
  place(b, x, y, tab);
}

void button_column(BillWindow& w, const ButtonColumn& ys) {
  constexpr long x = 2427;
  button(w.cb_7, "审核", x, ys.approve_y, 60);
  // At the default y of 572 this button would lie between 打印 at 524 and 退出 at 660, so it is hidden
  // and disabled.
  w.cb_7.visible = false;
  w.cb_7.enabled = false;
  button(w.cb_6, "退出", x, ys.exit_y, 60);
  button(w.cb_5, "打印", x, ys.print_y, 40);
  button(w.cb_4, "保存", x, ys.save_y, 60);
  button(w.cb_3, "删除", x, ys.delete_y, 60);
  button(w.cb_2, "新增", x, ys.new_y, 60);
  button(w.cb_1, "检索", 494, 720, 70);
}

void print_source(rt::ui::DataWindowControl& dw, const rt::dw::Definition& print) {
  // This area falls inside that of the line grid, so the control has to stay invisible.
  place(dw, 2322, 984, 686, 400, 70);
  dw.visible = false;
  dw.title = "none";
  dw.set_dataobject(print);
}

void datawindows(BillWindow& w, const rt::dw::Definition& list, const rt::dw::Definition& lines) {
  place(w.dw_2, 18, 864, 3433, 1608, 40);
  w.dw_2.set_dataobject(lines);
  // Ends at y 796 and x 2253, clear of the line grid at y 864 and the button column at x 2427.
  place(w.dw_1, 987, 64, 1266, 732, 60);
  w.dw_1.set_dataobject(list);
}

void label(rt::ui::StaticText& t, const char* caption, long x, long y, long width, long height, int alignment) {
  t.text = caption;
  place(t, x, y, width, height, 0);
  t.alignment = alignment;
  t.backcolor = kGrey;
}

}  // namespace common::window_layout
