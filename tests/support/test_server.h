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
  // No contents: a database without any table, as a works' administrator makes one;
  // `made_with` adds to its CREATE DATABASE (a template and a locale of its own).
  explicit ServerDatabase(std::optional<host::DatabaseContents> contents, const std::string& made_with = "");
  ~ServerDatabase();
  ServerDatabase(const ServerDatabase&) = delete;
  ServerDatabase& operator=(const ServerDatabase&) = delete;

  const std::string& conninfo() const { return conninfo_; }
  const std::string& name() const { return name_; }

 private:
  std::string name_;
  std::string conninfo_;
};

// A login role of the test server, as an administrator makes one for the
// desks: no superuser, owning nothing. Dropped, with what it was granted in
// `database`, by the destructor; it must end before that database does.
class ServerRole {
 public:
  explicit ServerRole(const ServerDatabase& database);
  ~ServerRole();
  ServerRole(const ServerRole&) = delete;
  ServerRole& operator=(const ServerRole&) = delete;

  const std::string& name() const { return name_; }
  // The database's connection string, logging in as this role.
  std::string conninfo() const { return database_.conninfo() + " user=" + name_; }

 private:
  const ServerDatabase& database_;
  std::string name_;
};

// The connection string of database `dbname` on the test server.
std::string server_conninfo(const std::string& dbname);

}  // namespace test_support
