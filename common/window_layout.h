// How the bill windows place their controls: position, size and tab order
// in layout units, captions of buttons and labels, and the colours and
// alignments of the window frame. Only sets properties of controls the
// window owns.
#pragma once

#include "outside/uo_xpbutton1.h"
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
// A label on the window's grey, right-aligned unless told.
void label(rt::ui::StaticText& t, const char* caption, long x, long y, long width, long height,
           int alignment = kAlignRight);

}  // namespace common::window_layout
