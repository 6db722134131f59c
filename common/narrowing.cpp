/*
 * Builds a chain of LIKE tests from column names and a text.
 */
#include "common/narrowing.h"

namespace common {

std::string quoted_literal_body(const rt::Value& text) {
  if (text.is_null()) return {};
  const rt::Value shown = rt::totext(text);  // kept: the loop reads into it
  std::string body;
  for (char c : shown.as_string()) {
    body += c;
    // A quote inside the text would otherwise end the literal early: it's becomes it''s.
    if (c == '\'') body += '\'';
  }
  return body;
}

std::string narrowing_condition(std::initializer_list<std::string_view> columns, const rt::Value& text) {
  const std::string pattern = "'%" + quoted_literal_body(text) + "%'";
  std::string condition;
  for (std::string_view column : columns) {
    // The separator goes in only before later columns, so an empty column list gives an empty
    // condition.
    if (!condition.empty()) condition += " or ";
    condition += std::string(column) + " like " + pattern;
  }
  return condition;
}

}  // namespace common
