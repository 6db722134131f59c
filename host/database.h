// The application's database. Creating one makes a new SQLite file, or the
// tables of an empty PostgreSQL database, from db/schema.sql (in the
// server's variant there, see schema_variant.h) and, for the demo,
// db/demo.sql, run as one transaction; a SQLite file is made in a file of
// its own beside the target and renamed into place only when complete, so
// that neither a failure nor a kill leaves a half-made database under the
// target's name. Checking a file tells, before anything writes to it,
// whether it is a database of this program. The folder of the two scripts is
// fixed at build time and can be overridden at run time by the environment
// variable MATERIALS_DB_DIR. The caller owns the file made; an existing file
// is never touched.
#pragma once

#include <set>
#include <string>

namespace rt::sql {
class Transaction;
struct DbError;
}  // namespace rt::sql

namespace host {

enum class DatabaseContents { Demo, Empty };

class Database {
 public:
  // The schema version schema.sql stamps into PRAGMA user_version. Files
  // made before the stamp existed hold 0; they are taken when complete.
  static constexpr long kSchemaVersion = 1;

  // Where schema.sql and demo.sql are read from.
  static std::string scripts_dir();

  // False, with a message in `error`, when `path` exists already, a script
  // cannot be read or a statement fails.
  static bool create(const std::string& path, DatabaseContents contents, std::string& error);

  // Whether the file at `path` is a database of this program: it exists,
  // is a file the program can write (and a journal beside it), no other
  // program holds it locked, SQLite can read it, its schema version is not a
  // later one, and it holds every table, view and column of schema.sql.
  // Reads it only, so another application's file is left exactly as it was;
  // false with a message for the user that names the path and says which of
  // these it is not (a file that cannot be written is refused, not opened
  // for viewing).
  static bool check(const std::string& path, std::string& error);

  // Removes what a first run killed while it made the database at `path`
  // left beside it (its file of the making, with journal or WAL); a making
  // whose process still runs is left alone.
  static void remove_stale_creations(const std::string& path);
  // "table" and "table.column" of every table and view schema.sql makes (on
  // a server: its variant there, without what only SQLite has).
  static bool expected_schema(std::set<std::string>& names, std::string& error, bool on_server = false);
  // The refusal of the database at `where` (a path, a server's database) that lacks `name`.
  static std::string incomplete(const std::string& where, const std::string& name);

  // Whether the database's error says its file is damaged or no database.
  static bool is_damage(const rt::sql::DbError& error);

  // Runs the scripts on a connection that holds no tables yet (a new file or
  // ":memory:"); false with a message in `error`, nothing left created.
  static bool load(rt::sql::Transaction& tx, DatabaseContents contents, std::string& error);

  // Connects `tx` to a PostgreSQL server from a libpq connection string,
  // checks the database there and, when it holds no table yet, creates the
  // application's (see ServerStart). False, with a message for the user in
  // `error` and `tx` disconnected, when it cannot be used.
  static bool open_server(rt::sql::Transaction& tx, const std::string& conninfo, DatabaseContents contents,
                          std::string& error);
};

}  // namespace host
