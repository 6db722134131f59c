// Equivalent forms that the server runs at a cost that grows with the rows
// it must touch, whatever its settings, for a statement already in SQLite's
// syntax (before its parameters are numbered). Each keeps the result — the
// rows read, the rows a write leaves — and applies only where its form is
// matched exactly (see sql_forms.h); every other statement passes unchanged:
// * `x not in ( select y from t [where …] )` as a condition of a WHERE
//   joined by AND: an anti-join, with NOT IN's nulls kept apart (no row when
//   the list holds a null, and a null `x` kept only when the list is empty).
//   The server never turns NOT IN into a join: it hashes the list only while
//   the hash fits in work_mem, and past that reads the list once per row.
// * `update t Set c = <integer or text literal> [Where …]`: rows whose `c`
//   is not distinct from the value are left alone. The server would write a
//   new version of each of them, with its index entries, and leave the old
//   one dead; the table ends the same, only the count of rows changed
//   differs. The value is compared as the column's own type, as it is
//   assigned (the database's collations are deterministic).
// * such an update whose condition holds a subquery, on a table with a
//   one-column primary key: its rows found by a SELECT of their keys first,
//   then updated by key. Inside an UPDATE the server locks a row of every
//   table the condition joins, so it reads each such row from its table even
//   where an index holds all the condition needs; a SELECT reads indexes
//   alone. The program's writers hold the write lock, so nothing changes
//   between finding the rows and updating them.
// * in that SELECT, a correlated aggregate `( select [ifnull (] f ( c )
//   [, <literal> )] from v where k = t.x )` (f sum, min or max) over a
//   relation keyed by `k`, which reads one row or none, as an outer join on
//   the key: that row's value (in the column's own type, where the server
//   would widen a small integer's sum), or the fallback. The server would
//   evaluate the subquery once per row; the join lets it read both sides in
//   key order where the rows are many.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "runtime/sql/sql_tokens.h"

namespace rt::sql {

// A table's one-column primary key, "" where it has none or is unknown.
using PrimaryKeyOf = std::function<std::string(const std::string& table)>;

void use_server_equivalents(std::vector<Token>& tokens, const PrimaryKeyOf& key_of);

}  // namespace rt::sql
