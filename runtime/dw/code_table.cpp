/*
 * Unpacks the packed text into entries once, then answers lookups by scanning them in order.
 */
#include "runtime/dw/code_table.h"

#include "runtime/dw/value_rules.h"

namespace rt::dw {

CodeTable::CodeTable(std::string_view text) {
  while (!text.empty()) {
    size_t slash = text.find('/');
    std::string_view pair = text.substr(0, slash);
    size_t tab = pair.find('\t');
    if (tab != std::string_view::npos)
      entries_.push_back({std::string(pair.substr(0, tab)), std::string(pair.substr(tab + 1))});
    if (slash == std::string_view::npos) break;
    text.remove_prefix(slash + 1);
  }
}

std::optional<std::string> CodeTable::display_of(const Value& v) const {
  if (v.is_null()) return std::nullopt;
  for (const auto& e : entries_) {
    // An entry whose text does not parse in the type of `v` is passed over; the search goes on.
    auto stored = parse_as(v.type(), e.value);
    if (stored && !stored->is_null() && compare_values(*stored, v) == 0) return e.display;
  }
  return std::nullopt;
}

std::optional<std::string> CodeTable::value_for_text(std::string_view text) const {
  // Values are tried over the whole table before any display text: with "1\t2/2\t3/" the text "2"
  // gives 2, not 3.
  for (const auto& e : entries_) {
    if (e.value == text) return e.value;
  }
  for (const auto& e : entries_) {
    if (e.display == text) return e.value;
  }
  return std::nullopt;
}

}  // namespace rt::dw
