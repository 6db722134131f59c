/*
 * Runs embedded SQL over one owned backend. A statement passes through start(), which checks the
 * connection, translates the text, opens the write transaction for a write, then prepares and
 * binds; the caller steps it and ends in succeed() or fail(). Those set sqlresult, sqldbcode and
 * sqlerrtext together and re-read in_write_ from the backend, so the flag follows what the
 * database did. A helper that returns null or false has already recorded its error, so callers
 * just pass sqlresult on.
 */
#include "runtime/sql/transaction.h"

#include "runtime/sql/postgres_backend.h"
#include "runtime/sql/sql_tokens.h"
#include "runtime/sql/sqlite_backend.h"

namespace rt::sql {

Transaction::Transaction() = default;
Transaction::Transaction(std::unique_ptr<Backend> backend) : backend_(std::move(backend)) {}
Transaction::~Transaction() = default;

bool Transaction::connect_sqlite(const std::string& path) {
  DbError error;
  return connect_to(SqliteBackend::open(path, &error), error);
}

bool Transaction::connect_postgres(const std::string& conninfo) {
  DbError error;
  return connect_to(PostgresBackend::open(conninfo, &error), error);
}

bool Transaction::connect_to(std::unique_ptr<Backend> backend, const DbError& error) {
  if (!backend) {
    // A failed open also drops the backend held before. The fields are then set by hand, because
    // fail() would look for the error in a backend that is gone.
    disconnect();
    sqldbcode = error.code;
    sqlerrtext = error.text;
    sqlresult = -1;
    return false;
  }
  attach(std::move(backend));
  succeed();
  return true;
}

void Transaction::attach(std::unique_ptr<Backend> backend) {
  backend_ = std::move(backend);
  // The backend may arrive with a transaction already open, so the flag is taken from it.
  in_write_ = backend_ && backend_->in_transaction();
}

void Transaction::disconnect() {
  backend_.reset();
  in_write_ = false;
}

long Transaction::select_into(const std::string& sql, const std::vector<Value>& params,
                              const std::vector<Value*>& into) {
  auto stmt = start(sql, params);
  if (!stmt) return sqlresult;
  StepResult first = stmt->step();
  if (first != StepResult::Row) return first == StepResult::Done ? succeed(100) : fail();
  std::vector<Value> row;
  // The row is read before the second step moves past it, and kept in a local: with two matching
  // rows the second step gives Row, sqlresult becomes -1 and the targets are still unwritten.
  if (!read_row(*stmt, into, row)) return sqlresult;
  StepResult second = stmt->step();
  if (second == StepResult::Error) return fail();
  if (second == StepResult::Row) return fail("singleton SELECT returned more than one row");
  for (size_t i = 0; i < into.size(); ++i) *into[i] = std::move(row[i]);
  return succeed();
}

long Transaction::execute(const std::string& sql, const std::vector<Value>& params) {
  auto stmt = start(sql, params);
  return stmt ? run_to_end(*stmt) : sqlresult;
}

long Transaction::commit() {
  if (!check_connected()) return sqlresult;
  if (!backend_->in_transaction()) return succeed();
  return backend_->exec("COMMIT") ? succeed() : fail();
}

long Transaction::rollback() {
  if (!check_connected()) return sqlresult;
  if (!backend_->in_transaction()) return succeed();
  return backend_->exec("ROLLBACK") ? succeed() : fail();
}

long Transaction::lock_for_write() {
  if (!check_connected()) return sqlresult;
  return begin_write_if_needed() ? succeed() : sqlresult;
}

Query Transaction::query(const std::string& sql, const std::vector<Value>& params) {
  auto stmt = start(sql, params);
  // This reports that the statement was prepared and bound. Errors met while stepping come from
  // Query::next() and do not set sqlresult.
  if (stmt) succeed();
  return Query(std::move(stmt));
}

long Transaction::write(const std::string& sql, const std::vector<Value>& params, long long* rows_changed) {
  auto stmt = start(sql, params);
  // On failure rows_changed is left unwritten.
  if (!stmt || run_to_end(*stmt) != 0) return sqlresult;
  if (rows_changed) *rows_changed = backend_->changes();
  return sqlresult;
}

long long Transaction::last_insert_id() const { return backend_ ? backend_->last_insert_id() : 0; }

std::unique_ptr<Statement> Transaction::start(const std::string& sql, const std::vector<Value>& params) {
  if (!check_connected()) return nullptr;
  std::string translated = backend_->translate(sql);
  // The test reads the translated text, the one that is prepared. If preparing or binding then
  // fails, the write transaction opened here stays for the caller to roll back.
  if (is_write_statement(translated) && !begin_write_if_needed()) return nullptr;
  return prepare_bound(translated, params);
}

std::unique_ptr<Statement> Transaction::prepare_bound(const std::string& sql, const std::vector<Value>& params) {
  auto stmt = backend_->prepare(sql);
  if (!stmt) return fail(), nullptr;
  if (stmt->parameter_count() != static_cast<int>(params.size())) {
    fail("statement has " + std::to_string(stmt->parameter_count()) + " host variables, " +
         std::to_string(params.size()) + " values given");
    return nullptr;
  }
  for (size_t i = 0; i < params.size(); ++i) {
    // Bind positions start at 1, so params[0] goes to position 1; the columns in read_row start at
    // 0.
    if (!stmt->bind(static_cast<int>(i) + 1, params[i])) return fail(), nullptr;
  }
  return stmt;
}

long Transaction::run_to_end(Statement& stmt) {
  StepResult result;
  // Rows are discarded; the statement must be stepped until Done for its work to finish.
  while ((result = stmt.step()) == StepResult::Row) {
  }
  return result == StepResult::Done ? succeed() : fail();
}

bool Transaction::read_row(Statement& stmt, const std::vector<Value*>& into, std::vector<Value>& row) {
  if (stmt.column_count() != static_cast<int>(into.size())) {
    fail("statement gives " + std::to_string(stmt.column_count()) + " columns for " + std::to_string(into.size()) +
         " host variables");
    return false;
  }
  row.clear();
  // The target's present value supplies the type to convert to, so it must have the right type
  // before the call.
  for (size_t i = 0; i < into.size(); ++i) row.push_back(stmt.column(static_cast<int>(i), into[i]->type()));
  return true;
}

long Transaction::fail() {
  DbError error = backend_ ? backend_->last_error() : DbError{};
  in_write_ = backend_ && backend_->in_transaction();
  sqldbcode = error.code;
  sqlerrtext = error.text;
  sqlresult = -1;
  // Called after the fields are set, so the callback can read them; code 0 is not reported.
  if (on_database_error && error.code != 0) on_database_error(error);
  return sqlresult;
}

long Transaction::fail(const std::string& text) {
  in_write_ = backend_ && backend_->in_transaction();
  // Code 0 with sqlresult -1 marks an error raised here, not by the database.
  sqldbcode = 0;
  sqlerrtext = text;
  return sqlresult = -1;
}

long Transaction::succeed(long code) {
  in_write_ = backend_ && backend_->in_transaction();
  sqldbcode = 0;
  sqlerrtext.clear();
  return sqlresult = code;
}

bool Transaction::begin_write_if_needed() {
  // Needs a backend, so check_connected() comes first. An open transaction is reused, which lets
  // several writes commit together.
  if (backend_->in_transaction()) return true;
  if (!backend_->begin_write()) return fail(), false;
  in_write_ = true;
  return true;
}

bool Transaction::check_connected() {
  if (backend_) return true;
  fail("not connected to a database");
  return false;
}

std::vector<std::string> host_variable_names(const std::string& sql) {
  std::vector<std::string> names;
  for (const Token& t : tokenize(sql)) {
    // Drops the leading colon: ":dept" gives "dept".
    if (t.kind == Token::Kind::HostVariable) names.push_back(t.text.substr(1));
  }
  return names;
}

}  // namespace rt::sql
