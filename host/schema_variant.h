// The per-backend variant of the one database source. db/schema.sql is
// written for the embedded default; on PostgreSQL two of its forms differ and
// are rewritten as the schema is loaded: `INTEGER PRIMARY KEY AUTOINCREMENT`
// becomes an identity column; a `DATETIME` column (with the CHECK that keeps
// its text canonical on SQLite) becomes `TIMESTAMP(6)`, which holds
// microseconds exactly by itself; and a whole-number `NUMERIC(18, 0)` column
// becomes `BIGINT`, so that the order-line references join the identity keys
// through their indexes (the server compares an integer with a NUMERIC only
// after converting it, which no index serves). What the server has no form
// for at all stands between the lines kSqliteOnlyBegin and kSqliteOnlyEnd,
// left out there; a line that starts with kServerLine is the server's own,
// a comment to SQLite. db/postgres.sql runs after the demo data.
#pragma once

#include <set>
#include <string>

namespace host {

inline constexpr const char* kSqliteOnlyBegin = "-- SQLite only:";
inline constexpr const char* kSqliteOnlyEnd = "-- End of SQLite only.";
inline constexpr const char* kServerLine = "-- PostgreSQL: ";

std::string schema_for_postgres(const std::string& schema);

// The tables and views that only SQLite's blocks make and
// no line of the server's own makes too: what a server database lacks by design.
std::set<std::string> sqlite_only_relations(const std::string& schema);

}  // namespace host
