// Equivalent forms that SQLite runs faster than the forms the module writes,
// for a statement already in SQLite's syntax (host variables positional).
// Each rewrite keeps the result — the rows read, the rows a write leaves —
// and applies only where its form is matched exactly; every other statement
// passes through unchanged:
// * `SELECT Min ( a ) , Max ( a ) From t`: each extreme as its own scalar
//   subquery, which SQLite answers from an index on `a` at once; two
//   aggregates in one SELECT read the whole table.
// * `x in ( select y from t [where …] )` as a condition of a WHERE joined by
//   AND: a probe per row of the outer query (EXISTS over y), as SQLite reads
//   a list whole before it looks anything up. A list of a whole table's
//   column is as long as that table; one with a condition is probed where
//   the database holds many rows for it, and otherwise stays a list, which
//   SQLite may walk to find the outer rows by an index.
// * `update t Set c = <integer or text literal> [Where ...]`: rows that hold
//   exactly that value already are left alone. SQLite would rewrite each of
//   them, and every index entry holding `c`; the table ends the same, only
//   the count of rows changed and the triggers fired on t see fewer rows.
//   Where the column's affinity stores every value equal to the literal as
//   that very value, the rows left are those below or above it, or null:
//   ranges an index on `c` serves.
// * such an update whose condition holds a subquery, on a table with rowids:
//   its rows found by a SELECT of their rowids first, then updated by rowid,
//   so that the condition is read from whatever index holds its columns; in
//   that SELECT, a correlated aggregate `( select [ifnull (] f ( c ) [,
//   <literal> )] from v where k = t.x )` (f sum, min or max) over a relation
//   whose key `k` matches one row or none as an outer join on the key: that
//   row's value (as a sum of it alone gives it), or the fallback. SQLite
//   would run the subquery once per row.
// * `select distinct c from t`: the values stepped through one by one from an
//   index on `c`, each placed where its first row stands in t, which is the
//   order a scan of t gives them in; SQLite would read the whole table. The
//   table has rowids (no WITHOUT ROWID table is listed so).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "runtime/sql/sql_tokens.h"

namespace rt::sql {

// What the storage class of a value stored in a column depends on.
enum class Affinity { Unknown, Text, Numeric, Integer, Real, Blob };

// What the rewrites read of the database. By default it knows nothing, and
// each rewrite that needs to know leaves its form as written.
struct SqliteCatalogue {
  // The one column of a relation that no two rows hold a value equal to
  // whatever it is compared with; "" where there is none.
  std::function<std::string(const std::string& relation)> key_of = [](const std::string&) { return std::string(); };
  std::function<bool(const std::string& table)> has_rowids = [](const std::string&) { return false; };
  std::function<Affinity(const std::string& table, const std::string& column)> affinity_of =
      [](const std::string&, const std::string&) { return Affinity::Unknown; };
  // Whether `select 1 from table where condition` gives many rows.
  std::function<bool(const std::string& table, const std::string& condition)> lists_many =
      [](const std::string&, const std::string&) { return false; };
};

void use_faster_equivalents(std::vector<Token>& tokens, const SqliteCatalogue& catalogue);

}  // namespace rt::sql
