// The seam between the transaction and a database engine. A backend brings
// its dialect: it translates a statement as the module writes it (server
// forms, `:name` host variables) into its own SQL, which it then runs with
// positional parameters; it reports errors as values, never by throwing.
// SQLite is the embedded default, PostgreSQL the shared server; a
// fault-injecting wrapper in tests/seams/ serves the tests.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/value/value.h"

namespace rt::sql {

struct DbError {
  long code = 0;     // the database's own code (0: none)
  std::string text;  // the database's message
};

enum class StepResult { Row, Done, Error };

// A prepared statement; owned by the caller, valid while its backend lives.
class Statement {
 public:
  virtual ~Statement() = default;
  virtual bool bind(int index, const Value& v) = 0;  // 1-based
  // As bind, for a value the caller keeps alive and unchanged until the
  // statement has run or is bound again: a backend may then read it in place.
  virtual bool bind_kept(int index, const Value& v) { return bind(index, v); }
  virtual StepResult step() = 0;
  virtual int column_count() const = 0;
  virtual int parameter_count() const = 0;  // positional parameters the text holds
  // The column converted to `as`; an unconvertible or SQL NULL value is a null of `as`.
  virtual Value column(int index, Type as) const = 0;  // 0-based
  // The column as the database typed it (text, integer or decimal).
  virtual Value column_natural(int index) const = 0;
  virtual std::string column_name(int index) const = 0;
  // Readies the statement to run again with new bindings; false when this
  // backend cannot reuse a statement (the caller then prepares it anew).
  virtual bool reset() { return false; }
};

class Backend {
 public:
  virtual ~Backend() = default;
  // The statement in this backend's dialect, its host variables positional
  // parameters in order of appearance; what prepare and exec take.
  virtual std::string translate(const std::string& sql) = 0;
  virtual std::unique_ptr<Statement> prepare(const std::string& sql) = 0;  // null on error
  virtual bool exec(const std::string& sql) = 0;                           // no parameters, no rows
  // Opens a transaction that holds the database's write lock, which a write on
  // any other connection waits for (up to the backend's timeout, then fails):
  // what is read afterwards sees every commit made before and cannot change
  // until COMMIT or ROLLBACK. False, with the error kept, when it is not had.
  virtual bool begin_write() = 0;
  virtual long long last_insert_id() const = 0;
  virtual long long changes() const = 0;  // rows touched by the last write
  virtual DbError last_error() const = 0;
  // True while a transaction is open on the connection (BEGIN … not yet ended).
  virtual bool in_transaction() const = 0;
  // False while the connection to a database server is lost and not yet
  // opened again; a file is always reachable.
  virtual bool reachable() const { return true; }
  virtual std::string name() const = 0;  // "sqlite", "postgres"
};

}  // namespace rt::sql
