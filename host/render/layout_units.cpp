/*
 * Converts layout units, stored colours and font sizes into Qt's types. Both font functions build
 * on base_font and points_to_pixels; the one for units also divides by the scale.
 */
#include "host/render/layout_units.h"

#include <cmath>

namespace render {

namespace {

// Pixels at the screen's resolution for a size in points.
double points_to_pixels(int points) { return points * kScreenDpi / 72.0; }

QFont base_font(int weight, bool italic, bool underline) {
  QFont f(kFontFamily);
  f.setWeight(static_cast<QFont::Weight>(weight));
  f.setItalic(italic);
  f.setUnderline(underline);
  f.setHintingPreference(QFont::PreferNoHinting);
  return f;
}

}  // namespace

// Rounds to the nearest pixel, halves away from zero: 10 units are 2.5 pixels and give 3.
int to_pixels(long units) { return static_cast<int>(std::lround(units * kPixelsPerUnit)); }

QRect to_pixels(long x, long y, long width, long height) {
  return QRect(to_pixels(x), to_pixels(y), to_pixels(width), to_pixels(height));
}

// Red is the lowest byte, so 0x000000FF is pure red.
QColor to_qcolor(long bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

QFont font_in_units(const rt::dw::Font& font) {
  QFont f = base_font(font.weight, font.italic, font.underline);
  // 12 points are 16 pixels, which makes 64 units; the minimum of 1 is there because Qt rejects a
  // pixel size of zero.
  f.setPixelSize(std::max(1, static_cast<int>(std::lround(points_to_pixels(font.points) / kPixelsPerUnit))));
  return f;
}

QFont font_in_pixels(int points, int weight) {
  QFont f = base_font(weight, false, false);
  f.setPixelSize(std::max(1, static_cast<int>(std::lround(points_to_pixels(points)))));
  return f;
}

}  // namespace render
