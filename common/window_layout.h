// How the bill windows place their controls: position, size and tab order
// in layout units, captions of buttons and labels, and the colours and
// alignments of the window frame. Only sets properties of controls the
// window owns.
#pragma once

#include "common/bill_window.h"
#include "outside/uo_xpbutton1.h"
#include "runtime/dw/definition.h"
#include "runtime/ui/control.h"
#include "runtime/ui/window.h"

namespace common::window_layout {

inline constexpr long kGrey = 0xC0C0C0;  // rgb(192, 192, 192)
inline constexpr long kWhite = 0xFFFFFF;
// The stored alignment values of static texts.
inline constexpr int kAlignCentre = 1, kAlignRight = 2;

// A bill window's own attributes: its title, its size, centred, grey.
void bill_window(rt::ui::Window& w, const char* title);

void place(rt::ui::Control& c, long x, long y, long width, long height, int tab);
// Buttons and date pickers keep their class's size.
void place(rt::ui::Control& c, long x, long y, int tab);
void button(outside::uo_xpbutton1& b, const char* caption, long x, long y, int tab);
// The y of each button of a bill window's column (x 2427): 新增, 删除, 保存,
// 打印, 退出 and the hidden 审核; 检索 stands below the filter area.
struct ButtonColumn {
  long new_y, delete_y, save_y, print_y, exit_y, approve_y;
};
inline constexpr ButtonColumn kButtonColumn{116, 252, 388, 524, 660, 572};
void button_column(BillWindow& w, const ButtonColumn& ys = kButtonColumn);

// The bill list and the line grid (or slip form) where every bill window has them.
void datawindows(BillWindow& w, const rt::dw::Definition& list, const rt::dw::Definition& lines);
// The hidden DataWindow a material bill prints from.
void print_source(rt::ui::DataWindowControl& dw, const rt::dw::Definition& print);

// A label on the window's grey, right-aligned unless told.
void label(rt::ui::StaticText& t, const char* caption, long x, long y, long width, long height,
           int alignment = kAlignRight);

}  // namespace common::window_layout
