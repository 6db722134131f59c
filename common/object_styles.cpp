/*
 * Builds the pieces of DataWindow definitions as plain values. table_layout walks the slots with a
 * running x position and gets each one's heading and field from two helpers; add_totals then
 * extends such a list, finding positions by object name, so the objects to total under must
 * already be in it. No state is kept between calls.
 */
#include "common/object_styles.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace common::object_styles {

EditStyle dddw(const char* object, const char* display, const char* data, int width_percent, bool typing) {
  return {.kind = EditKind::dddw,
          .dddw_object = object,
          .dddw_display = display,
          .dddw_data = data,
          .dddw_width_percent = width_percent,
          .allow_typing = typing};
}

// The heights fit the default TableStyle: a heading ends at 8 + 60 = 68 of 76, a field at 4 + 60 =
// 64 of 68, and a total likewise. A style with taller objects needs other bands.
std::vector<rt::dw::Band> grid_with_totals() {
  return {{.kind = BandKind::header, .height = 76},
          {.kind = BandKind::detail, .height = 68},
          {.kind = BandKind::summary, .height = 68}};
}

namespace {

LayoutObject heading_of(const Slot& s, int x, const TableStyle& style) {
  return {.name = std::string(s.name) + "_t",
          .kind = ObjectKind::text,
          .band = BandKind::header,
          .x = x,
          .y = style.heading_y,
          .width = s.width,
          .height = style.heading_height,
          .text = s.heading,
          .font = style.font,
          .align = style.heading_align,
          .border = style.border,
          .background = style.heading_background,
          .visible = s.visible};
}

// A 0 in the slot means unset: width 300 with both field sizes 0 gives a field 300 wide and, in
// the default style, 60 high.
LayoutObject field_of(const Slot& s, int x, const TableStyle& style) {
  return {.name = s.name,
          .kind = s.kind,
          .band = BandKind::detail,
          .x = x,
          .y = style.field_y,
          .width = s.field_width != 0 ? s.field_width : s.width,
          .height = s.field_height != 0 ? s.field_height : style.field_height,
          .font = style.font,
          .align = s.align,
          .border = style.border,
          .foreground = s.foreground,
          .visible = s.visible};
}

}  // namespace

std::vector<LayoutObject> table_layout(std::span<const Slot> slots, const TableStyle& style) {
  std::vector<LayoutObject> out;
  int next_x = style.first_x;
  for (const Slot& s : slots) {
    int x = s.x != 0 ? s.x : next_x;
    if (*s.heading != '\0') out.push_back(heading_of(s, x, style));
    out.push_back(field_of(s, x, style));
    // Advances by the slot's width, not the field's, and hidden slots take up room too. In the
    // default style, widths 200 and 300 put the first slot at 9, the second at 9 + 200 + 9 = 218
    // and a third at 527.
    next_x = x + s.width + style.gap;
  }
  return out;
}

void add_totals(std::vector<LayoutObject>& objects, std::span<const Total> totals) {
  for (const Total& t : totals) {
    auto under = std::find_if(objects.begin(), objects.end(), [&](const LayoutObject& o) { return o.name == t.under; });
    // An unknown name throws instead of dropping the total; totals handled before it are already
    // in the list.
    if (under == objects.end()) throw std::logic_error(std::string("no object ") + t.under + " to total under");
    // The new object is complete before push_back runs, so reading through the iterator here is
    // fine; afterwards the vector may have moved, and the next total searches again.
    objects.push_back({.name = t.compute,
                       .kind = ObjectKind::compute,
                       .band = BandKind::summary,
                       .x = under->x,
                       .y = 4,
                       .width = under->width,
                       .height = 60,
                       .align = t.align});
  }
}

LayoutObject text(const char* name, const char* caption, BandKind band, int x, int y, int width, int height,
                  const Font& font, Align align) {
  return {.name = name,
          .kind = ObjectKind::text,
          .band = band,
          .x = x,
          .y = y,
          .width = width,
          .height = height,
          .text = caption,
          .font = font,
          .align = align};
}

LayoutObject field(const char* name, BandKind band, int x, int y, int width, int height, const Font& font) {
  return {.name = name,
          .kind = ObjectKind::column,
          .band = band,
          .x = x,
          .y = y,
          .width = width,
          .height = height,
          .font = font};
}

}  // namespace common::object_styles
