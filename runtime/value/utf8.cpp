/*
 * Finds character positions by scanning for bytes that begin a character, so each lookup takes
 * time linear in the bytes scanned.
 */
#include "runtime/value/utf8.h"

#include "runtime/value/value.h"

namespace rt {
namespace {

bool continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

long text_length(std::string_view utf8) {
  long count = 0;
  for (char c : utf8) count += continuation(c) ? 0 : 1;
  return count;
}

namespace utf8 {

size_t offset_of(std::string_view text, long index) {
  size_t pos = 0;
  for (long seen = 0; pos < text.size(); ++pos) {
    if (continuation(text[pos])) continue;
    // In "a白b", index 2 passes two continuation bytes and gives offset 4.
    if (seen++ == index) return pos;
  }
  return text.size();
}

long index_of(std::string_view text, size_t offset) { return text_length(text.substr(0, offset)); }

}  // namespace utf8
}  // namespace rt
