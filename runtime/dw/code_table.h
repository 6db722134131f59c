// The code table of a column: pairs of display text and stored value, written
// as "text<TAB>value/" one after another ("未结算\t0/结算中\t1/"). A stored
// value shows as the text of its entry; a null matches no entry.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/value/value.h"

namespace rt::dw {

class CodeTable {
 public:
  struct Entry {
    std::string display;
    std::string value;
  };

  CodeTable() = default;
  explicit CodeTable(std::string_view text);

  bool empty() const { return entries_.empty(); }
  const std::vector<Entry>& entries() const { return entries_; }
  // The display text of the entry whose value equals `v` (compared in `v`'s type).
  std::optional<std::string> display_of(const Value& v) const;
  // The value a typed text names: an entry's value as it is, else the value
  // of the first entry showing that text; nullopt when no entry does.
  std::optional<std::string> value_for_text(std::string_view text) const;

 private:
  std::vector<Entry> entries_;
};

}  // namespace rt::dw
