// Drop-down narrowing conditions: the text a user typed (or a cell's value),
// anywhere in any of the given columns of the drop-down DataWindow, as LIKE
// tests joined by OR. The text only ever enters as the body of a quoted
// literal with its single quotes doubled, so whatever is typed stays a
// pattern and never becomes part of the condition itself. Callers decide
// whether to trim the text first.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "runtime/value/value.h"

namespace common {

// The text with every single quote doubled; null gives "".
std::string quoted_literal_body(const rt::Value& text);

// {"suppname_py", "suppname"} and ab give
// "suppname_py like '%ab%' or suppname like '%ab%'"; an empty or null text
// gives '%%', which every non-null value matches.
std::string narrowing_condition(std::initializer_list<std::string_view> columns, const rt::Value& text);

}  // namespace common
