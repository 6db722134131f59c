// Creates the application's database: a new SQLite file, or the tables of an
// empty PostgreSQL database, made from db/schema.sql (in the server's variant
// there, see schema_variant.h) and, for the demo, db/demo.sql, run as one
// transaction so a failure leaves nothing half-made behind. The folder of the two scripts is
// fixed at build time and can be overridden at run time by the environment
// variable MATERIALS_DB_DIR. The caller owns the file made; an existing file
// is never touched.
#pragma once

#include <string>

namespace rt::sql {
class Transaction;
}

namespace host {

enum class DatabaseContents { Demo, Empty };

class Database {
 public:
  // Where schema.sql and demo.sql are read from.
  static std::string scripts_dir();

  // False, with a message in `error`, when `path` exists already, a script
  // cannot be read or a statement fails.
  static bool create(const std::string& path, DatabaseContents contents, std::string& error);

  // Runs the scripts on a connection that holds no tables yet (a new file or
  // ":memory:"); false with a message in `error`, nothing left created.
  static bool load(rt::sql::Transaction& tx, DatabaseContents contents, std::string& error);

  // Connects `tx` to a PostgreSQL server from a libpq connection string and,
  // when the database holds no table yet, creates the application's there.
  // False, with a message in `error` and `tx` disconnected, when the server
  // cannot be reached or the database holds other tables only.
  static bool open_server(rt::sql::Transaction& tx, const std::string& conninfo, DatabaseContents contents,
                          std::string& error);
};

}  // namespace host
