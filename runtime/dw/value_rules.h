// The value rules the engine applies everywhere a column meets a value: the
// conversion of a value (or a typed text) into a column's type, and the one
// ordering used by sorts and comparisons (nulls first, numbers by value,
// dates with datetimes, texts by code point). Free functions over rt::Value.
#pragma once

#include <optional>
#include <string_view>

#include "runtime/value/value.h"

namespace rt::dw {

// `v` as a value of type `t`: null stays null (of `t`), numbers and texts
// convert where the text spells a value of `t`; nullopt when it does not.
// Decimals are rounded to `places` when places >= 0.
std::optional<Value> convert_to(Type t, const Value& v, int places = -1);

// Text typed or stored as a column value of type `t`: "" is null for every
// type but String.
std::optional<Value> parse_as(Type t, std::string_view text, int places = -1);

bool is_number(const Value& v);  // integer, long or decimal (null included)

// The most significant digits a decimal may carry: what the embedded
// database stores exactly.
inline constexpr int kMaxSignificantDigits = 15;

// Whether a value typed into a column is one the column stores as it is: a
// decimal within the column's places and within kMaxSignificantDigits, a
// text within the column's width in characters (0: no width).
bool fits_column(const Value& v, int places, int width);

// <0, 0, >0. Nulls come first; values of unrelated types order by type.
int compare_values(const Value& a, const Value& b);

// The text a value shows without a display format: decimals without trailing
// zeros, datetimes "YYYY-MM-DD HH:MM:SS", null as "".
std::string general_text(const Value& v);

}  // namespace rt::dw
