// Creates the application's embedded database: a new SQLite file made from
// db/schema.sql and, for the demo, db/demo.sql, run as one transaction so a
// failure leaves no half-made file behind. The folder of the two scripts is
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
};

}  // namespace host
