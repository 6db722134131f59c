// How the bill windows' DataWindow objects are built: the engine's
// definition types by their short names, the colours and value types their
// columns and headings use, the drop-down edit style, and one way of laying
// out a table of columns under their headings (a grid, or the boxed table
// of a printout) with totals under the columns they sum. Everything here
// only builds values; each object file owns its own definition.
#pragma once

#include <span>
#include <vector>

#include "runtime/dw/definition.h"

namespace common::object_styles {

using rt::Type;
using rt::dw::Align;
using rt::dw::BandKind;
using rt::dw::Column;
using rt::dw::EditKind;
using rt::dw::EditStyle;
using rt::dw::Font;
using rt::dw::LayoutObject;
using rt::dw::ObjectKind;

inline constexpr long kWhite = 0xFFFFFF;
inline constexpr long kRed = 0x0000FF;        // rgb(255, 0, 0)
inline constexpr long kLabelBlue = 0xF0CAA6;  // rgb(166, 202, 240), the headings
inline constexpr Type kText = Type::String, kNumber = Type::Decimal;

// A drop-down DataWindow showing `display` and storing `data` of `object`.
EditStyle dddw(const char* object, const char* display, const char* data, int width_percent = 100, bool typing = false);

// Headings, one band per row, and the totals row below the rows.
std::vector<rt::dw::Band> grid_with_totals();

// One column of a table: its object, its width, its heading ("" for none),
// whether it is shown, how its values align. It stands right of the one
// before it unless `x` places it; its field may differ from its heading in
// width and height (0: the heading's width, the style's height).
struct Slot {
  const char* name;
  int width;
  const char* heading = "";
  bool visible = true;
  Align align = Align::left;
  ObjectKind kind = ObjectKind::column;
  int x = 0;
  int field_width = 0;
  int field_height = 0;
  long foreground = 0;
};

// How a table's headings (header band) and fields (detail band) look.
struct TableStyle {
  int first_x = 9, gap = 9;
  int heading_y = 8, heading_height = 60;
  int field_y = 4, field_height = 60;
  Align heading_align = Align::center;
  long heading_background = kLabelBlue;
  Font font{};
  bool border = false;
};

// Each slot's heading, named <object>_t, and its field, left to right.
std::vector<LayoutObject> table_layout(std::span<const Slot> slots, const TableStyle& style = {});

// A sum in the summary band, placed under the object it totals.
struct Total {
  const char* compute;
  const char* under;
  Align align = Align::right;
};
void add_totals(std::vector<LayoutObject>& objects, std::span<const Total> totals);

// A text and a column placed by hand, as free-form layouts have them.
LayoutObject text(const char* name, const char* caption, BandKind band, int x, int y, int width, int height,
                  const Font& font = {}, Align align = Align::left);
LayoutObject field(const char* name, BandKind band, int x, int y, int width, int height, const Font& font = {});

// The definition `make` gives, built on first use and kept for the program's life.
template <rt::dw::Definition (*make)()>
const rt::dw::Definition& built_once() {
  static const rt::dw::Definition definition = make();
  return definition;
}

}  // namespace common::object_styles
