// Equivalent forms that SQLite runs faster than the forms the module writes,
// for a statement already in SQLite's syntax (host variables positional).
// Each rewrite keeps the result — the rows read, the rows a write leaves —
// and applies only where its form is matched exactly; every other statement
// passes through unchanged:
// * `SELECT Min ( a ) , Max ( a ) From t`: each extreme as its own scalar
//   subquery, which SQLite answers from an index on `a` at once; two
//   aggregates in one SELECT read the whole table.
// * `x in ( select y from t )` as a condition of a WHERE joined by AND: a
//   probe per row of the outer query (EXISTS over y), as a list that is a
//   whole table's column is as long as that table and SQLite reads it all
//   before it looks anything up.
// * `update t Set c = <integer or text literal> [Where ...]`: rows that hold
//   exactly that value already are left alone. SQLite would rewrite each of
//   them, and every index entry holding `c`; the table ends the same, only
//   the count of rows changed and the triggers fired on t see fewer rows.
// * `select distinct c from t`: the values stepped through one by one from an
//   index on `c`, each placed where its first row stands in t, which is the
//   order a scan of t gives them in; SQLite would read the whole table. The
//   table has rowids (no WITHOUT ROWID table is listed so).
#pragma once

#include <vector>

#include "runtime/sql/sql_tokens.h"

namespace rt::sql {

void use_faster_equivalents(std::vector<Token>& tokens);

}  // namespace rt::sql
