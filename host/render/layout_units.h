// How layout units become pixels and points. Windows, controls and DataWindow
// layouts are measured in layout units; the screen shows them at one fixed
// scale, and fonts are sized in points that this scale turns into units, so
// a layout keeps its proportions on screen and on paper alike.
#pragma once

#include <QColor>
#include <QFont>
#include <QRect>

#include "runtime/dw/definition.h"

namespace render {

// Screen pixels (at 96 dots per inch) per layout unit.
constexpr double kPixelsPerUnit = 0.25;
constexpr double kScreenDpi = 96.0;

// Every face is drawn with the one CJK font installed with the program, so
// glyphs and copied text come out right whatever face a layout names.
inline constexpr const char* kFontFamily = "WenQuanYi Zen Hei";

int to_pixels(long units);
QRect to_pixels(long x, long y, long width, long height);

// A colour stored as 0x00BBGGRR.
QColor to_qcolor(long bgr);

// The font of a layout object, sized in layout units (for painting in a
// coordinate system of layout units).
QFont font_in_units(const rt::dw::Font& font);
// The same font sized in pixels at the screen scale (for widgets).
QFont font_in_pixels(int points, int weight = 400);

}  // namespace render
