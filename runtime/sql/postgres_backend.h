// The PostgreSQL backend: one connection to a database server, from a libpq
// connection string, for the many desks of a works that share one database.
//
// Writes are serialized as on SQLite: begin_write() opens the transaction and
// takes a transaction-scoped advisory lock that every writer of the database
// takes, so numbering, the order-status upkeep and the approvals see each
// other's commits as they do on the embedded file; reads never wait. A writer
// waits for the lock up to a timeout, then its statement fails.
//
// Statements are prepared once per text on the connection and kept; an
// INSERT into a table with an identity column returns the new value
// (RETURNING), which last_insert_id() gives. A statement that fails inside a
// transaction ends it for the server: every later statement fails until
// ROLLBACK, and COMMIT then fails too instead of rolling back in silence.
// A connection lost while idle is opened again by the next statement; one
// lost inside a transaction fails until the ROLLBACK. A COMMIT whose answer
// is lost is asked after on a connection opened again: committed, it
// succeeds; rolled back or unknown, it fails and its error says which. The backend owns the
// connection; statements it prepares must not outlive it.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "runtime/sql/backend.h"

struct pg_conn;
struct pg_result;

namespace rt::sql {

class PostgresRows;
class Transaction;

// A statement prepared on the server under `name`, with what the server
// described of it (its parameters and columns).
struct PreparedText {
  std::string name;
  std::shared_ptr<pg_result> description;
  bool identity = false;  // returns the new identity value
  bool busy = false;      // a live statement uses it
};

class PostgresBackend : public Backend {
 public:
  static constexpr int kDefaultLockTimeoutMs = 5000;
  // The advisory lock of the write transaction, one for the whole database.
  static constexpr long long kWriteLockKey = 0x6d617465726c73;
  // Opens the write transaction and takes its lock.
  inline static const std::string kBeginWrite =
      "BEGIN; SELECT pg_advisory_xact_lock(" + std::to_string(kWriteLockKey) + ")";
  // The session's settings that bear on the statements' cost. The upkeep's
  // statements read whole tables to change a few rows: compiling them (jit)
  // would cost more than it saves on each, whatever the server's default.
  // They find their rows through indexes whose pages the server holds in
  // memory, which the default cost of a random page (a disk's seek) outprices.
  static constexpr const char* kCostSettings = "SET jit TO off; SET random_page_cost TO 1.1";

  // A SQLSTATE ("08001") as the number DbError::code holds for it.
  static long code_of_sqlstate(const char* sqlstate);
  // Null when the server cannot be reached or refuses the connection; `error` then says why, its
  // code the SQLSTATE of the case: 08001 no server answered, 08004 the login was refused,
  // 28P01 the server wants a password and none was found.
  static std::unique_ptr<PostgresBackend> open(const std::string& conninfo, DbError* error,
                                               int lock_timeout_ms = kDefaultLockTimeoutMs);
  ~PostgresBackend() override;
  PostgresBackend(const PostgresBackend&) = delete;
  PostgresBackend& operator=(const PostgresBackend&) = delete;

  std::string translate(const std::string& sql) override;
  std::unique_ptr<Statement> prepare(const std::string& sql) override;
  bool exec(const std::string& sql) override;
  bool begin_write() override;
  long long last_insert_id() const override { return last_insert_id_; }
  long long changes() const override { return changes_; }
  DbError last_error() const override { return error_; }
  bool in_transaction() const override { return open_; }
  bool reachable() const override;
  std::string name() const override { return "postgres"; }

  // For the statements this backend prepares.
  pg_conn* connection() const { return conn_; }
  long generation() const { return generation_; }  // changes when the connection is opened again
  // True when the connection can take a command, opening a lost idle one again.
  bool usable();
  // After a command failed: true when it failed only because an idle
  // connection had been lost meanwhile (nothing of it can have been done), and
  // the connection is open again for the caller to send it once more.
  bool reopened_after_loss(bool was_open);
  // The statement `sql` prepared anew on a connection opened again; false on error.
  bool prepare_again(const std::string& sql, PreparedText& text, bool kept);
  // Keeps the outcome of a command: its error, the rows it touched, the transaction's state.
  bool record(pg_result* result);
  void record_error(long code, std::string text);
  void set_last_insert_id(long long id) { last_insert_id_ = id; }
  // A statement is done with its prepared text: a kept one is free again, another one is dropped.
  void release(const std::string& sql, const PreparedText& text, bool kept, long generation);
  // The rows a statement is reading from the connection as the server sends
  // them; another command first has them keep the rest.
  void stream_started(PostgresRows* rows) { streaming_ = rows; }
  void stream_ended(PostgresRows* rows) {
    if (streaming_ == rows) streaming_ = nullptr;
  }

 private:
  PostgresBackend(pg_conn* conn, int lock_timeout_ms) : conn_(conn), lock_timeout_ms_(lock_timeout_ms) {}
  bool configure();
  bool command(const std::string& sql);
  bool command_once(const std::string& sql);
  bool connection_lost();
  bool reopen();
  bool commit();
  std::optional<std::string> transaction_id();
  bool outcome_of(const std::string& xact);
  std::string transaction_status(const std::string& xact);
  std::optional<PreparedText> prepare_on_server(const std::string& sql);
  void make_room();
  void discard(const std::string& name);
  void drop_discarded();
  std::string identity_column(const std::string& sql);
  std::string primary_key(const std::string& table);
  // The first values of the rows a catalog query about `table` gives, once the
  // connection holds no streamed result; nullopt when it failed.
  std::optional<std::vector<std::string>> catalog_rows(const char* query, const std::string& table);
  void free_connection();

  pg_conn* conn_;
  int lock_timeout_ms_;
  DbError error_;
  long long changes_ = 0;
  long long last_insert_id_ = 0;
  bool open_ = false;  // a transaction is open, or was when the connection was lost
  long generation_ = 0;
  long next_name_ = 0;
  std::unordered_map<std::string, PreparedText> prepared_;
  std::string discarded_;                                    // DEALLOCATEs waiting for the end of the transaction
  std::unordered_map<std::string, std::string> identities_;  // table → identity column ("" for none)
  std::unordered_map<std::string, std::string> keys_;        // table → one-column primary key ("" for none)
  PostgresRows* streaming_ = nullptr;
};

// Connects sqlca to a PostgreSQL server from a libpq connection string; false
// with the reason in sqlca's sqlerrtext.
bool connect_postgres(Transaction& sqlca, const std::string& conninfo);

}  // namespace rt::sql
