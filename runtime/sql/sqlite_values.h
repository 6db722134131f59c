// How values cross the SQLite boundary: binding a Value to a parameter and
// reading a column back as a Value of the type the caller asks for. Dates and
// times travel as their canonical text, decimals never through double.
#pragma once

#include <sqlite3.h>

#include <string>

#include "runtime/value/value.h"

namespace rt::sql {

// An SQLite result code. A value bound as text is written into `text`, which
// the statement keeps for this parameter until it is bound again: SQLite then
// reads it in place instead of copying it into memory of its own.
int bind_value(sqlite3_stmt* stmt, int index, const Value& v, std::string& text);
Value read_column(sqlite3_stmt* stmt, int index, Type as);
Value read_natural(sqlite3_stmt* stmt, int index);

// A number as SQLite renders it ("12", "0.8", "1.0e+20") as an exact decimal.
std::optional<Decimal> parse_number(std::string_view text);

}  // namespace rt::sql
