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

void place(rt::ui::Control& c, long x, long y, int tab) { place(c, x, y, c.width, c.height, tab); }

void button(outside::uo_xpbutton1& b, const char* caption, long x, long y, int tab) {
  b.text = caption;
  place(b, x, y, tab);
}

void label(rt::ui::StaticText& t, const char* caption, long x, long y, long width, long height, int alignment) {
  t.text = caption;
  place(t, x, y, width, height, 0);
  t.alignment = alignment;
  t.backcolor = kGrey;
}

}  // namespace common::window_layout
