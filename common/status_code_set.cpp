/*
 * Translates between stored codes and shown texts by scanning the set in order, so the first match
 * wins and an unknown value gives nullopt.
 */
#include "common/status_code_set.h"

namespace common {

std::string StatusCodeSet::code_table() const {
  std::string table;
  // The last entry ends in a slash too.
  for (const StatusCode& entry : codes_) table += std::string(entry.text) + "\t" + entry.code + "/";
  return table;
}

std::optional<std::string> StatusCodeSet::text_of(std::string_view code) const {
  for (const StatusCode& entry : codes_)
    if (code == entry.code) return entry.text;
  return std::nullopt;
}

std::optional<std::string> StatusCodeSet::code_of(std::string_view text) const {
  for (const StatusCode& entry : codes_)
    if (text == entry.text) return entry.code;
  return std::nullopt;
}

}  // namespace common
