// Rows of texts printed as aligned columns for a human reading a terminal:
// each column as wide as its widest cell, Chinese characters counted as two
// columns as a terminal shows them.
#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace host::script {

class TextTable {
 public:
  void add(std::vector<std::string> row) { rows_.push_back(std::move(row)); }
  void print(std::ostream& out, std::string_view indent) const;

 private:
  std::vector<size_t> widths() const;
  std::vector<std::vector<std::string>> rows_;
};

// Terminal columns a UTF-8 text takes: wide (CJK, full-width) characters count two.
size_t display_width(std::string_view utf8);

}  // namespace host::script
