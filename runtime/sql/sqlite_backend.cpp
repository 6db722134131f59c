#include "runtime/sql/sqlite_backend.h"

#include <sqlite3.h>

#include "runtime/sql/sqlite_catalogue.h"
#include "runtime/sql/sqlite_dialect.h"
#include "runtime/sql/sqlite_statement.h"
#include "runtime/sql/transaction.h"

namespace rt::sql {
namespace {

bool only_blanks(const char* text) {
  for (; text && *text; ++text) {
    if (*text != ' ' && *text != '\t' && *text != '\r' && *text != '\n' && *text != ';') return false;
  }
  return true;
}

}  // namespace

std::unique_ptr<SqliteBackend> SqliteBackend::open(const std::string& path, DbError* error, int busy_timeout_ms) {
  sqlite3* db = nullptr;
  // Without the connection's own mutex: a backend, like the transaction over
  // it, is used by one thread at a time, and the mutex would be taken and
  // given back around every bind and step of every written row.
  int rc =
      sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
  std::unique_ptr<SqliteBackend> backend(new SqliteBackend(db));
  if (rc != SQLITE_OK || !backend->configure(busy_timeout_ms)) {
    if (error) *error = {rc == SQLITE_OK ? backend->error_.code : rc, sqlite3_errmsg(db)};
    return nullptr;
  }
  return backend;
}

// The one place a connection is configured. Foreign keys stay off: direct
// receipt lines carry order line 0, which no order line holds.
bool SqliteBackend::configure(int busy_timeout_ms) {
  sqlite3_busy_timeout(db_, busy_timeout_ms);
  return exec("PRAGMA journal_mode=WAL") && exec("PRAGMA synchronous=FULL");
}

SqliteBackend::SqliteBackend(sqlite3* db) : db_(db), catalogue_(catalogue_of(db)) {}

SqliteBackend::~SqliteBackend() { sqlite3_close_v2(db_); }

std::string SqliteBackend::translate(const std::string& sql) { return translate_for_sqlite(sql, catalogue_); }

std::unique_ptr<Statement> SqliteBackend::prepare(const std::string& sql) {
  sqlite3_stmt* stmt = nullptr;
  const char* tail = nullptr;
  if (sqlite3_prepare_v2(db_, sql.c_str(), static_cast<int>(sql.size()), &stmt, &tail) != SQLITE_OK) {
    record_error();
    return nullptr;
  }
  if (!stmt || !only_blanks(tail)) {
    sqlite3_finalize(stmt);
    record_error(SQLITE_MISUSE, stmt ? "one statement expected" : "empty statement");
    return nullptr;
  }
  return std::make_unique<SqliteStatement>(*this, stmt);
}

bool SqliteBackend::exec(const std::string& sql) {
  if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK) return true;
  record_error();
  return false;
}

long long SqliteBackend::last_insert_id() const { return sqlite3_last_insert_rowid(db_); }

long long SqliteBackend::changes() const { return sqlite3_changes64(db_); }

bool SqliteBackend::in_transaction() const { return sqlite3_get_autocommit(db_) == 0; }

void SqliteBackend::record_error() { record_error(sqlite3_errcode(db_), sqlite3_errmsg(db_)); }

void SqliteBackend::record_error(long code, std::string text) { error_ = {code, std::move(text)}; }

bool connect_sqlite(Transaction& sqlca, const std::string& path) {
  DbError error;
  return sqlca.connect(SqliteBackend::open(path, &error), error);
}

}  // namespace rt::sql
