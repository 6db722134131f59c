// Where the storage tests find the backend they run on. With
// MATERIALS_TEST_BACKEND=postgres they run on the throwaway PostgreSQL
// server that CTest starts (scripts/test_server.sh), whose connection string
// that script wrote to a file of the build folder (or to the file
// MATERIALS_TEST_SERVER names); otherwise on SQLite. Header-only, so that
// the runtime's own tests need nothing above the runtime.
#pragma once

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>

#include "runtime/sql/postgres_backend.h"
#include "runtime/sql/transaction.h"

namespace rt::sql::testing {

inline bool on_postgres() {
  const char* backend = std::getenv("MATERIALS_TEST_BACKEND");
  return backend && std::string(backend) == "postgres";
}

// The connection string of database `dbname` on the test server.
inline std::string server_conninfo(const std::string& dbname) {
  const char* named = std::getenv("MATERIALS_TEST_SERVER");
  std::string file = named && *named ? named : MATERIALS_TEST_SERVER_STATE;
  std::ifstream in(file);
  std::string address;
  if (!std::getline(in, address) || address.empty()) {
    throw std::runtime_error("no test server: " + file + " is missing (CTest's postgres.server.start makes it)");
  }
  return address + " dbname=" + dbname;
}

// Runs DDL on the server's maintenance database, outside any transaction.
inline void run_on_server(const std::string& sql) {
  Transaction admin;
  if (!rt::sql::connect_postgres(admin, server_conninfo("postgres"))) throw std::runtime_error(admin.sqlerrtext);
  if (!admin.backend()->exec(sql)) throw std::runtime_error(sql + ": " + admin.backend()->last_error().text);
}

// A database without tables on the test server, dropped by the destructor.
class BlankServerDatabase {
 public:
  BlankServerDatabase() : name_(unique_name()) { run_on_server("CREATE DATABASE " + name_); }
  ~BlankServerDatabase() {
    try {
      run_on_server("DROP DATABASE IF EXISTS " + name_ + " WITH (FORCE)");
    } catch (const std::exception&) {
      // The server went with its cluster; nothing is left to drop.
    }
  }
  BlankServerDatabase(const BlankServerDatabase&) = delete;
  BlankServerDatabase& operator=(const BlankServerDatabase&) = delete;

  std::string conninfo() const { return server_conninfo(name_); }

 private:
  static std::string unique_name() {
    static std::atomic<int> made{0};
    return "materials_blank_" + std::to_string(getpid()) + "_" + std::to_string(++made);
  }
  std::string name_;
};

}  // namespace rt::sql::testing
