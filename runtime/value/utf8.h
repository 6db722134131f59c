// Character positions in UTF-8 text, for the text functions of the values:
// they count code points, so a Chinese character counts as one. Malformed
// bytes count as one character each rather than failing.
#pragma once

#include <string_view>

namespace rt::utf8 {

// Byte offset of the character with 0-based index `index`; the text's size
// when the text has fewer characters.
size_t offset_of(std::string_view text, long index);
// Number of characters in the bytes before `offset`.
long index_of(std::string_view text, size_t offset);

}  // namespace rt::utf8
