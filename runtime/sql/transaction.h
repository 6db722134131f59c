// The transaction object `sqlca`: embedded SQL as the handlers write it
// (singleton SELECT … INTO host variables, UPDATE, INSERT, DELETE, cursors,
// COMMIT, ROLLBACK) over a backend. Statement texts are sent as written after
// the backend's translation into its dialect; `:name` host variables and
// retrieval arguments are always bound, never spliced. `sqlresult` follows the
// platform: 0 success, 100 no row / end of cursor, -1 error (code and text
// kept). A singleton SELECT that finds more than one row is an error, as on
// the server; a failed or empty SELECT INTO leaves its targets as they were.
//
// Transaction rule: a read outside a pending write sees committed data and
// holds no lock; the first write opens the write transaction (on SQLite
// BEGIN IMMEDIATE, on PostgreSQL an advisory lock of the database), which
// lasts until COMMIT or ROLLBACK. COMMIT or ROLLBACK
// with nothing open succeeds.
//
// A statement is not always run as written: each backend's dialect turns the
// server forms into its SQL, and then swaps a few exact forms for equivalents
// of the same result that it runs faster — sqlite_equivalents.h (an extreme as
// its own subquery, a probe per row for `in ( select … )`, a whole column's
// distinct values through its index) and postgres_equivalents.h (an anti-join
// for `not in ( select … )`, rows already holding a set value left alone); a
// statement that reaches a backend other than as its text reads is found there.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/sql/backend.h"
#include "runtime/value/value.h"

namespace rt::sql {

class Transaction;

// DECLARE c CURSOR FOR …; OPEN; FETCH INTO; CLOSE.
class Cursor {
 public:
  Cursor(Transaction& tx, std::string sql, std::vector<Value> params);
  ~Cursor();
  Cursor(const Cursor&) = delete;
  Cursor& operator=(const Cursor&) = delete;

  long open();
  // Fills the targets with the next row (each converted to its target's type);
  // sets sqlresult 0, 100 at the end, -1 on error (targets then untouched).
  long fetch(std::vector<Value*> into);
  long close();

 private:
  Transaction& tx_;
  std::string sql_;
  std::vector<Value> params_;
  std::unique_ptr<Statement> stmt_;
  bool at_end_ = false;  // a finished statement would start over when stepped again
};

// A streaming result for the DataWindow engine's retrieve.
class Query {
 public:
  explicit Query(std::unique_ptr<Statement> stmt) : stmt_(std::move(stmt)) {}
  bool ok() const { return stmt_ != nullptr; }
  StepResult next() { return stmt_->step(); }
  Value get(int index, Type as) const { return stmt_->column(index, as); }
  // The column as the database typed it (for hosts that show a query's result).
  Value natural(int index) const { return stmt_->column_natural(index); }
  int column_count() const { return stmt_->column_count(); }

 private:
  std::unique_ptr<Statement> stmt_;
};

class Transaction {
 public:
  Transaction();
  explicit Transaction(std::unique_ptr<Backend> backend);
  ~Transaction();

  // Attaches a backend its caller has just opened (the caller chooses which,
  // see connect_sqlite and connect_postgres); a failed open (null) leaves
  // sqlca disconnected with the open's error as its own.
  bool connect(std::unique_ptr<Backend> backend, const DbError& open_error);
  void attach(std::unique_ptr<Backend> backend);
  void disconnect();
  bool connected() const { return backend_ != nullptr; }
  Backend* backend() { return backend_.get(); }

  // Embedded SQL. Each returns sqlresult and sets it.
  long select_into(const std::string& sql, const std::vector<Value>& params, const std::vector<Value*>& into);
  long execute(const std::string& sql, const std::vector<Value>& params = {});
  long commit();
  long rollback();
  // Opens the write transaction now (Backend::begin_write): what the caller reads
  // afterwards cannot change under it until COMMIT or ROLLBACK.
  long lock_for_write();

  // For the DataWindow engine: a SELECT (read) or a write statement that the
  // engine steps itself. Writes open the write transaction first.
  Query query(const std::string& sql, const std::vector<Value>& params);
  long write(const std::string& sql, const std::vector<Value>& params, long long* rows_changed);
  // A query() refused while stepped: told to on_refused as any refusal,
  // leaving sqlresult as it was.
  void query_refused(const std::string& sql);
  long long last_insert_id() const;
  // A statement its caller refused before sending it (a value its column
  // cannot store): sqlresult -1 with `text`, as a refusal of the database.
  long refuse(const std::string& text) { return fail(text); }

  long sqlresult = 0;
  long sqldbcode = 0;
  std::string sqlerrtext;
  // Told of every error the database itself reports, once sqlerrtext holds
  // it: where a host logs the database's reasons and notices a damaged file.
  std::function<void(const DbError&)> on_database_error;
  // Told when the database server can no longer be reached (false) and when
  // it can again (true), once each time, as the statement that finds it ends.
  std::function<void(bool reachable)> on_reachable_changed;
  // Told of every statement the database refused, with its text as sent to
  // the transaction, unless a CallerReports lives: what a host's log keeps.
  std::function<void(const std::string& statement, const DbError&)> on_refused;
  bool in_write() const { return in_write_; }

  // While one lives, refused statements are not told to on_refused: the
  // caller reports them itself (a DataWindow raises its dberror event).
  class CallerReports {
   public:
    explicit CallerReports(Transaction& tx) : tx_(tx) { ++tx_.caller_reports_; }
    ~CallerReports() { --tx_.caller_reports_; }
    CallerReports(const CallerReports&) = delete;
    CallerReports& operator=(const CallerReports&) = delete;

   private:
    Transaction& tx_;
  };

 private:
  friend class Cursor;
  // Translates through the backend, opens the write transaction for a write,
  // prepares and binds; null (and sqlresult -1) on failure.
  std::unique_ptr<Statement> start(const std::string& sql, const std::vector<Value>& params);
  std::unique_ptr<Statement> prepare_bound(const std::string& sql, const std::vector<Value>& params);
  long run_to_end(Statement& stmt);
  // The current row converted to the targets' types; false (sqlresult -1) on a
  // column count that does not match.
  bool read_row(Statement& stmt, const std::vector<Value*>& into, std::vector<Value>& row);
  long fail();                         // with the backend's error
  long fail(const std::string& text);  // an error of the transaction itself
  long succeed(long code = 0);
  bool begin_write_if_needed();
  bool check_connected();
  void note_reachable();

  std::unique_ptr<Backend> backend_;
  bool in_write_ = false;
  bool reachable_ = true;
  std::string statement_;  // the one running, for on_refused
  int caller_reports_ = 0;
};

// The `:name` host variables of a statement in order of appearance (a name
// used twice appears twice): the order in which their values are bound.
std::vector<std::string> host_variable_names(const std::string& sql);

}  // namespace rt::sql
