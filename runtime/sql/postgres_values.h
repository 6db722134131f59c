// How values cross the PostgreSQL boundary. Every value travels as text:
// bound as the canonical text the runtime writes (decimals as their exact
// digits, datetimes as "YYYY-MM-DD HH:MM:SS[.ffffff]", booleans as 1 and 0,
// as on SQLite), read back by the column's server type. NUMERIC comes back as
// its exact digits, never through double, without trailing zeros of its
// scale; TIMESTAMP comes back in the canonical form, whatever fraction the
// server prints.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "runtime/value/value.h"

namespace rt::sql {

// The server's type of a result column (its OID).
using ServerType = unsigned int;

// The text `v` is bound as; false for a null (no text).
bool bound_text(const Value& v, std::string& text);

// A column's text in the runtime's own form (canonical moments, exact
// decimals without trailing zeros, booleans as 1 and 0); nullopt when the
// text is its string value as it stands.
std::optional<std::string> converted_text(std::string_view text, ServerType type);
// A column's text as a value of type `as`; an unconvertible text gives a null of `as`.
Value read_server_text(std::string_view text, ServerType type, Type as);
// As the server typed it: integers as Long, NUMERIC as Decimal, everything else as text.
Value read_server_natural(std::string_view text, ServerType type);

}  // namespace rt::sql
