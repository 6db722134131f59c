// The backend the storage tests run on, chosen by the environment so that
// one test body runs over both: MATERIALS_TEST_BACKEND=postgres runs them on
// the throwaway server that CTest starts (see
// tests/runtime/sql/server_database.h); anything else (or nothing) runs them
// on SQLite files.
//
// On the server each test gets a database of its own, copied from a template
// of the demo data (or of the empty schema) that the first test to need it
// makes as the hosts make theirs; the database is dropped when the test ends.
#pragma once

#include <optional>
#include <string>

#include "host/database.h"

namespace test_support {

bool on_postgres();

// A fresh database on the test server for one test; dropped by the destructor.
class ServerDatabase {
 public:
  // No contents: a database without any table, as a works' administrator makes one.
  explicit ServerDatabase(std::optional<host::DatabaseContents> contents);
  ~ServerDatabase();
  ServerDatabase(const ServerDatabase&) = delete;
  ServerDatabase& operator=(const ServerDatabase&) = delete;

  const std::string& conninfo() const { return conninfo_; }

 private:
  std::string name_;
  std::string conninfo_;
};

// The connection string of database `dbname` on the test server.
std::string server_conninfo(const std::string& dbname);

}  // namespace test_support
