// What the SQLite dialect's rewrites read of a database, looked up on its
// connection when a rewrite asks: a relation's key, whether a table has
// rowids, a column's affinity, and whether a condition selects many of a
// table's rows. A lookup that fails knows nothing, so the statement keeps
// its form.
#pragma once

#include "runtime/sql/sqlite_equivalents.h"

struct sqlite3;

namespace rt::sql {

// Over `db`, which must outlive what it returns.
SqliteCatalogue catalogue_of(sqlite3* db);

}  // namespace rt::sql
