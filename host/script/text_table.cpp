/*
 * Measures every cell in terminal columns, not bytes, and pads with spaces so that columns line up
 * when Chinese and Latin text mix. Printing takes two passes over the rows: the widths first, then
 * the lines.
 */
#include "host/script/text_table.h"

#include <algorithm>

namespace host::script {
namespace {

bool is_wide(char32_t c) {
  return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
         (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
         (c >= 0xFFE0 && c <= 0xFFE6) || c >= 0x20000;
}

// The code point starting at `i`; moves `i` past it. A stray byte counts as one character.
char32_t next_code_point(std::string_view s, size_t& i) {
  // The lead byte tells how many bytes follow, and the shifted mask keeps its payload bits. E4 B8
  // AD: two follow, the lead gives 4, then 0x138, then 0x4E2D, a wide character. A text cut short
  // ends the loop early.
  unsigned char lead = s[i++];
  int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
  char32_t c = extra ? lead & (0x3F >> extra) : lead;
  for (; extra > 0 && i < s.size(); --extra) c = (c << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
  return c;
}

}  // namespace

size_t display_width(std::string_view utf8) {
  size_t width = 0;
  for (size_t i = 0; i < utf8.size();) width += is_wide(next_code_point(utf8, i)) ? 2 : 1;
  return width;
}

std::vector<size_t> TextTable::widths() const {
  std::vector<size_t> w;
  for (const auto& row : rows_) {
    // Rows may differ in length; a short one leaves the later columns as they are.
    if (w.size() < row.size()) w.resize(row.size());
    for (size_t i = 0; i < row.size(); ++i) w[i] = std::max(w[i], display_width(row[i]));
  }
  return w;
}

void TextTable::print(std::ostream& out, std::string_view indent) const {
  auto w = widths();
  for (const auto& row : rows_) {
    std::string line(indent);
    for (size_t i = 0; i < row.size(); ++i) {
      line += row[i];
      // Two spaces part the columns: a cell of width 2 in a column of width 3 gets 3. The last
      // cell gets none.
      if (i + 1 < row.size()) line += std::string(w[i] - display_width(row[i]) + 2, ' ');
    }
    // For a line of spaces only, npos + 1 wraps to 0 and the whole line is erased.
    line.erase(line.find_last_not_of(' ') + 1);
    out << line << "\n";
  }
}

}  // namespace host::script
