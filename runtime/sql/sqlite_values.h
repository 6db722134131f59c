// How values cross the SQLite boundary: binding a Value to a parameter and
// reading a column back as a Value of the type the caller asks for. Dates and
// times travel as their canonical text, decimals never through double.
#pragma once

#include <sqlite3.h>

#include "runtime/value/value.h"

namespace rt::sql {

int bind_value(sqlite3_stmt* stmt, int index, const Value& v);  // an SQLite result code
Value read_column(sqlite3_stmt* stmt, int index, Type as);
Value read_natural(sqlite3_stmt* stmt, int index);

// A number as SQLite renders it ("12", "0.8", "1.0e+20") as an exact decimal.
std::optional<Decimal> parse_number(std::string_view text);

}  // namespace rt::sql
