#include "common/narrowing.h"

namespace common {

std::string quoted_literal_body(const rt::Value& text) {
  if (text.is_null()) return {};
  std::string body;
  for (char c : rt::totext(text).as_string()) {
    body += c;
    if (c == '\'') body += '\'';
  }
  return body;
}

std::string narrowing_condition(std::initializer_list<std::string_view> columns, const rt::Value& text) {
  const std::string pattern = "'%" + quoted_literal_body(text) + "%'";
  std::string condition;
  for (std::string_view column : columns) {
    if (!condition.empty()) condition += " or ";
    condition += std::string(column) + " like " + pattern;
  }
  return condition;
}

}  // namespace common
