// The SQLite dialect, which the SQLite backend brings: the server forms the
// module's statements use, turned into SQLite's SQL (`IsNull(a,b)` →
// `ifnull(a,b)`, string `+` → `||`, `:name` host variables → positional
// parameters), then into the equivalent forms SQLite runs faster
// (sqlite_equivalents.h).
#pragma once

#include <string>

#include "runtime/sql/sqlite_equivalents.h"

namespace rt::sql {

// `catalogue` tells the equivalents what they read of the database.
std::string translate_for_sqlite(const std::string& sql, const SqliteCatalogue& catalogue = {});
// The server forms alone, without the faster equivalents: the statement as
// written, in SQLite's syntax.
std::string sqlite_syntax(const std::string& sql);

}  // namespace rt::sql
