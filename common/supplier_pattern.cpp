/*
 * Turns the filter text into a search pattern by cutting it at its first colon.
 */
#include "common/supplier_pattern.h"

namespace common {

rt::Value supplier_pattern(const rt::Value& filter_text) {
  if (filter_text == rt::Value("")) return "%";
  rt::Value colon = rt::findtext(filter_text, ":");
  // "A01:Steel" has its colon at position 4, so the first 3 characters, "A01", are returned.
  if (!colon.is_null() && colon.as_long() > 0) return rt::lefttext(filter_text, colon.as_long() - 1);
  return "";
}

}  // namespace common
