/*
 * Looks up recorded texts by name for the painter: a field missing from the record gives an empty
 * text, while a missing layout object falls back to its definition.
 */
#include "host/render/print_source.h"

#include <algorithm>

#include "runtime/dw/registry.h"

namespace render {

const rt::dw::Definition* PrintSource::definition_of(const Snapshot& snapshot) {
  return rt::dw::find_object(snapshot.dataobject);
}

// Rows count from 1, so row 1 reads rows[0], and row 0, used for bands without a row, gives "". A
// field's position in columns is also its position in each row.
std::string PrintSource::field_text(long row, std::string_view name) const {
  const auto& fields = snapshot_.columns;
  auto it = std::find(fields.begin(), fields.end(), name);
  if (row < 1 || row > rowcount() || it == fields.end()) return {};
  return snapshot_.rows[row - 1][it - fields.begin()];
}

std::string PrintSource::object_text(const rt::dw::LayoutObject& obj) const {
  const auto* state = snapshot_.object(obj.name);
  // A recorded text counts even when it is empty.
  return state ? state->text : obj.text;
}

bool PrintSource::object_visible(const rt::dw::LayoutObject& obj) const {
  const auto* state = snapshot_.object(obj.name);
  return state ? state->visible : obj.visible;
}

}  // namespace render
