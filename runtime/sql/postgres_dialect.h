// The PostgreSQL dialect, which the PostgreSQL backend brings. It starts from
// the standard SQL that SQLite's dialect makes of the server forms (string
// `+` as `||`, host variables as positional `?`) and then speaks the server's
// own: `?` numbered `$1`, `$2`, …; `ifnull` named `coalesce`; LIKE as ILIKE,
// since the module's patterns (typed pinyin, codes) match whatever the case,
// as they do on SQLite; and a parameter that is only tested for null cast to
// text, as the server cannot tell its type from anything else; and the
// equivalent forms of postgres_equivalents.h.
#pragma once

#include <string>

#include "runtime/sql/postgres_equivalents.h"

namespace rt::sql {

// `key_of` tells the tables that can be updated by key; without it none is.
std::string translate_for_postgres(const std::string& sql, const PrimaryKeyOf& key_of = {});
// The same without the equivalent forms: the statement as written, in the server's syntax.
std::string postgres_syntax(const std::string& sql);

}  // namespace rt::sql
