// The application's embedded database. Creating one makes a new SQLite file
// from db/schema.sql and, for the demo, db/demo.sql, in a file of its own
// beside the target that is renamed into place only when complete, so that
// neither a failure nor a kill leaves a half-made database under the
// target's name. Checking one tells, before anything writes to it, whether
// a file is a database of this program. The folder of the two scripts is
// fixed at build time and can be overridden at run time by the environment
// variable MATERIALS_DB_DIR. The caller owns the file made; an existing file
// is never touched.
#pragma once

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
  // SQLite can read it, its schema version is not a later one, and it holds
  // every table, view and column of schema.sql. Reads it only, so another
  // application's file is left exactly as it was; false with a message for
  // the user that names the path.
  static bool check(const std::string& path, std::string& error);

  // Whether the database's error says its file is damaged or no database.
  static bool is_damage(const rt::sql::DbError& error);

  // Runs the scripts on a connection that holds no tables yet (a new file or
  // ":memory:"); false with a message in `error`, nothing left created.
  static bool load(rt::sql::Transaction& tx, DatabaseContents contents, std::string& error);
};

}  // namespace host
