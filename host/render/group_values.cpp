/*
 * Finds the field that shows a layout's group break value and reads its text for each row. The
 * first group band with an expression decides; when no field matches it, the result is empty.
 */
#include "host/render/group_values.h"

#include <algorithm>
#include <cctype>

namespace render {

namespace {

std::string without_blanks(std::string s) {
  // The lambda takes unsigned char because isspace is undefined for negative values, which bytes
  // of non-ASCII text can be as plain char.
  s.erase(std::remove_if(s.begin(), s.end(), [](unsigned char c) { return std::isspace(c); }), s.end());
  return s;
}

std::string break_expression(const rt::dw::Definition& def) {
  for (const auto& band : def.bands) {
    bool group = band.kind == rt::dw::BandKind::group_header || band.kind == rt::dw::BandKind::group_trailer;
    if (group && !band.group_expression.empty()) return without_blanks(band.group_expression);
  }
  return {};
}

// The field that shows the break expression's value, "" when none does.
std::string break_field(const rt::dw::Definition& def, const std::string& expression) {
  if (expression.empty()) return {};
  for (const auto& c : def.columns)
    if (c.name == expression) return c.name;
  // The expression arrives without blanks, so the computed field's own is stripped too: "a + b"
  // matches "a+b".
  for (const auto& c : def.computes)
    if (c.name == expression || without_blanks(c.expression) == expression) return c.name;
  return {};
}

}  // namespace

std::vector<std::string> group_values(const PrintSource& source) {
  std::string field = break_field(source.definition(), break_expression(source.definition()));
  std::vector<std::string> values;
  if (field.empty() || !source.has_field(field)) return values;
  // Rows count from 1, so the value of row 1 is at index 0.
  for (long row = 1; row <= source.rowcount(); ++row) values.push_back(source.field_text(row, field));
  return values;
}

}  // namespace render
