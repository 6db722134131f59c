// The embedded SQLite backend: one connection to a database file (or
// ":memory:"), configured in one place, open() — WAL journal, synchronous FULL
// so that a committed bill survives a power loss, and a busy timeout so that a
// second writer waits for the lock before it gives up. The backend owns the
// connection; statements it prepares must not outlive it. Like the
// transaction, it is used by one thread at a time (the connection takes no
// mutex of its own).
#pragma once

#include <memory>
#include <string>

#include "runtime/sql/backend.h"
#include "runtime/sql/sqlite_equivalents.h"

struct sqlite3;

namespace rt::sql {

class Transaction;

class SqliteBackend : public Backend {
 public:
  static constexpr int kDefaultBusyTimeoutMs = 5000;
  // Opens the write transaction holding the write lock from its first statement on.
  static constexpr const char* kBeginWrite = "BEGIN IMMEDIATE";

  // Null when the database cannot be opened or configured; `error` then says why.
  static std::unique_ptr<SqliteBackend> open(const std::string& path, DbError* error,
                                             int busy_timeout_ms = kDefaultBusyTimeoutMs);
  ~SqliteBackend() override;
  SqliteBackend(const SqliteBackend&) = delete;
  SqliteBackend& operator=(const SqliteBackend&) = delete;

  std::string translate(const std::string& sql) override;
  std::unique_ptr<Statement> prepare(const std::string& sql) override;
  bool exec(const std::string& sql) override;
  bool begin_write() override { return exec(kBeginWrite); }
  long long last_insert_id() const override;
  long long changes() const override;
  DbError last_error() const override { return error_; }
  bool in_transaction() const override;
  std::string name() const override { return "sqlite"; }

  // Keeps the connection's current error as the last error.
  void record_error();
  void record_error(long code, std::string text);

 private:
  explicit SqliteBackend(sqlite3* db);
  bool configure(int busy_timeout_ms);

  sqlite3* db_;
  SqliteCatalogue catalogue_;
  DbError error_;
};

// Opens (and configures) an SQLite database file, or ":memory:", as sqlca's backend; false
// with the reason in sqlca's sqlerrtext.
bool connect_sqlite(Transaction& sqlca, const std::string& path);

}  // namespace rt::sql
