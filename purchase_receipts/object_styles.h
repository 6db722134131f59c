// What the purchase-receipt DataWindow objects share: the engine's
// definition types by their short names, the colours and value types their
// columns and headings use, the bands of a grid with a totals row, and the
// one-time build behind each object's accessor. Constants only; each object
// file owns its own definition.
#pragma once

#include <vector>

#include "runtime/dw/definition.h"

namespace purchase_receipts::object_styles {

using rt::Type;
using rt::dw::Align;
using rt::dw::BandKind;
using rt::dw::Column;
using rt::dw::EditKind;
using rt::dw::EditStyle;
using rt::dw::LayoutObject;
using rt::dw::ObjectKind;

inline constexpr long kWhite = 0xFFFFFF;
inline constexpr long kLabelBlue = 0xF0CAA6;  // rgb(166, 202, 240), the headings
inline constexpr Type kText = Type::String, kNumber = Type::Decimal;

// Headings, one band per row, and the totals row below the rows.
inline std::vector<rt::dw::Band> grid_with_totals() {
  return {{.kind = BandKind::header, .height = 76},
          {.kind = BandKind::detail, .height = 68},
          {.kind = BandKind::summary, .height = 68}};
}

// The definition `make` gives, built on first use and kept for the program's life.
template <rt::dw::Definition (*make)()>
const rt::dw::Definition& built_once() {
  static const rt::dw::Definition definition = make();
  return definition;
}

}  // namespace purchase_receipts::object_styles
