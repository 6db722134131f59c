#include "runtime/sql/postgres_backend.h"

#include <libpq-fe.h>

#include <cctype>
#include <cstdlib>

#include "runtime/sql/postgres_dialect.h"
#include "runtime/sql/postgres_rows.h"
#include "runtime/sql/postgres_statement.h"
#include "runtime/sql/sql_tokens.h"
#include "runtime/sql/transaction.h"

namespace rt::sql {
namespace {

// Statements kept prepared on one connection; the module sends a few dozen texts.
constexpr size_t kKeptStatements = 200;

// A SQLSTATE as a number: its digits when it has only digits (23505), read
// in base 36 otherwise (42P01), as the server itself packs none of them.
long code_of(const char* sqlstate) {
  if (!sqlstate || !*sqlstate) return 0;
  bool digits = true;
  for (const char* c = sqlstate; *c; ++c) digits = digits && *c >= '0' && *c <= '9';
  return std::strtol(sqlstate, nullptr, digits ? 10 : 36);
}

const long kConnectionFailure = code_of("08006");
const long kCannotConnect = code_of("08001");
const long kLoginRefused = code_of("08004");
const long kNoPassword = code_of("28P01");
const long kTransactionAborted = code_of("25P02");

std::string trimmed(const char* text) {
  std::string s = text ? text : "";
  while (!s.empty() && (s.back() == '\n' || s.back() == ' ')) s.pop_back();
  return s;
}

void ignore_notice(void*, const char*) {}

// libpq tells a failed connection by its text only; whether the server
// answered at all, and whether it wanted a password, sends the reader
// to the network or to the login.
DbError connection_failure(PGconn* conn, const std::string& conninfo) {
  std::string text = trimmed(PQerrorMessage(conn));
  if (PQconnectionNeedsPassword(conn)) return {kNoPassword, "the database server asks for a password: " + text};
  if (PQping(conninfo.c_str()) == PQPING_OK) return {kLoginRefused, "the database server refused the login: " + text};
  return {kCannotConnect, "cannot connect to the database server: " + text};
}

// The table an INSERT writes, as written: `insert into NAME …`.
std::string inserted_table(const std::string& sql) {
  std::vector<Token> tokens = tokenize(sql);
  size_t insert = next_significant(tokens, 0);
  size_t into = next_significant(tokens, insert + 1);
  size_t table = next_significant(tokens, into + 1);
  if (table >= tokens.size() || !same_word(tokens[insert], "insert") || !same_word(tokens[into], "into")) return "";
  return tokens[table].text;
}

std::string without_final_semicolon(std::string sql) {
  while (!sql.empty() && (sql.back() == ';' || std::isspace(static_cast<unsigned char>(sql.back())))) sql.pop_back();
  return sql;
}

}  // namespace

long PostgresBackend::code_of_sqlstate(const char* sqlstate) { return code_of(sqlstate); }

std::unique_ptr<PostgresBackend> PostgresBackend::open(const std::string& conninfo, DbError* error,
                                                       int lock_timeout_ms) {
  PGconn* conn = PQconnectdb(conninfo.c_str());
  if (PQstatus(conn) != CONNECTION_OK) {
    if (error) *error = connection_failure(conn, conninfo);
    PQfinish(conn);
    return nullptr;
  }
  std::unique_ptr<PostgresBackend> backend(new PostgresBackend(conn, lock_timeout_ms));
  if (!backend->configure()) {
    if (error) *error = backend->error_;
    return nullptr;
  }
  return backend;
}

PostgresBackend::~PostgresBackend() { PQfinish(conn_); }

// The one place a connection is set up; run again when a lost one is opened anew.
bool PostgresBackend::configure() {
  PQsetNoticeProcessor(conn_, ignore_notice, nullptr);
  return command(std::string("SET client_encoding TO 'UTF8'; SET DateStyle TO 'ISO, YMD'; ") + kCostSettings +
                 "; SET lock_timeout TO " + std::to_string(lock_timeout_ms_));
}

std::string PostgresBackend::translate(const std::string& sql) {
  return translate_for_postgres(sql, [this](const std::string& table) { return primary_key(table); });
}

// Kept once the table is found; a table not made yet may be made later.
std::string PostgresBackend::primary_key(const std::string& table) {
  auto known = keys_.find(table);
  if (known != keys_.end()) return known->second;
  // One row, the key or null, once the table exists.
  auto rows = catalog_rows(
      "SELECT (SELECT a.attname FROM pg_index i JOIN pg_attribute a ON a.attrelid = i.indrelid AND a.attnum = "
      "i.indkey[0] WHERE i.indrelid = r.oid AND i.indisprimary AND i.indnkeyatts = 1) FROM (SELECT "
      "to_regclass($1) AS oid) r WHERE r.oid IS NOT NULL",
      table);
  if (!rows || rows->size() != 1) return "";
  return keys_[table] = rows->front();
}

std::unique_ptr<Statement> PostgresBackend::prepare(const std::string& sql) {
  if (!usable()) return nullptr;
  auto kept = prepared_.find(sql);
  if (kept != prepared_.end() && !kept->second.busy) {
    kept->second.busy = true;
    return std::make_unique<PostgresStatement>(*this, sql, kept->second, true);
  }
  bool was_open = open_;
  std::optional<PreparedText> made = prepare_on_server(sql);
  if (!made && reopened_after_loss(was_open)) made = prepare_on_server(sql);
  if (!made) return nullptr;
  // A text prepared while its kept statement is in use lives as long as its statement.
  bool keep = prepared_.count(sql) == 0;  // the connection may have been opened again meanwhile
  if (keep) {
    make_room();
    prepared_[sql] = *made;
  }
  return std::make_unique<PostgresStatement>(*this, sql, *made, keep);
}

std::optional<PreparedText> PostgresBackend::prepare_on_server(const std::string& sql) {
  std::string name = "m";
  name += std::to_string(++next_name_);
  PreparedText made{name, nullptr, false, true};
  std::string column = identity_column(sql);
  made.identity = !column.empty();
  std::string text = column.empty() ? sql : without_final_semicolon(sql) + " RETURNING " + column;
  PGresult* parsed = PQprepare(conn_, made.name.c_str(), text.c_str(), 0, nullptr);
  bool ok = record(parsed);
  PQclear(parsed);
  if (!ok) return std::nullopt;
  made.description.reset(PQdescribePrepared(conn_, made.name.c_str()), PQclear);
  if (!record(made.description.get())) return std::nullopt;
  return made;
}

void PostgresBackend::release(const std::string& sql, const PreparedText& text, bool kept, long generation) {
  if (generation != generation_) return;
  auto found = prepared_.find(sql);
  if (kept && found != prepared_.end()) return void(found->second.busy = false);
  if (!kept) discard(text.name);
}

// Forgets every kept statement no live one uses once the cache is full.
void PostgresBackend::make_room() {
  if (prepared_.size() < kKeptStatements) return;
  for (auto it = prepared_.begin(); it != prepared_.end();) {
    if (it->second.busy) {
      ++it;
      continue;
    }
    discard(it->second.name);
    it = prepared_.erase(it);
  }
}

// A statement the server may drop. Inside a transaction it waits for the
// next command outside one: a DEALLOCATE that failed there would end the
// caller's transaction.
void PostgresBackend::discard(const std::string& name) {
  discarded_ += "DEALLOCATE " + name + ";";
  if (!open_) drop_discarded();
}

void PostgresBackend::drop_discarded() {
  free_connection();
  if (discarded_.empty() || PQstatus(conn_) != CONNECTION_OK) return;
  PQclear(PQexec(conn_, discarded_.c_str()));
  discarded_.clear();
}

// The identity column of the table an INSERT writes, unless the INSERT
// returns something itself; "" when there is none.
std::string PostgresBackend::identity_column(const std::string& sql) {
  std::string table = inserted_table(sql);
  if (table.empty() || has_word(sql, "returning")) return "";
  auto known = identities_.find(table);
  if (known != identities_.end()) return known->second;
  auto rows = catalog_rows(
      "SELECT attname FROM pg_attribute WHERE attrelid = to_regclass($1) AND attidentity <> '' AND NOT attisdropped",
      table);
  if (!rows) return "";
  return identities_[table] = rows->size() == 1 ? rows->front() : "";
}

std::optional<std::vector<std::string>> PostgresBackend::catalog_rows(const char* query, const std::string& table) {
  free_connection();
  const char* values[] = {table.c_str()};
  PGresult* r = PQexecParams(conn_, query, 1, nullptr, values, nullptr, nullptr, 0);
  std::optional<std::vector<std::string>> rows;
  if (PQresultStatus(r) == PGRES_TUPLES_OK) {
    rows.emplace();
    for (int i = 0; i < PQntuples(r); ++i) rows->emplace_back(PQgetvalue(r, i, 0));
  }
  PQclear(r);
  return rows;
}

bool PostgresBackend::exec(const std::string& sql) {
  // The server ended the transaction when the connection went.
  if (first_word_is(sql, "rollback") && open_ && PQstatus(conn_) == CONNECTION_BAD) {
    open_ = false;
    return true;
  }
  if (first_word_is(sql, "commit") && open_) return usable() && commit();
  return usable() && command(sql);
}

// A COMMIT whose answer the lost connection took with it may have been done:
// the transaction's id, taken before, tells once the server is back.
bool PostgresBackend::commit() {
  std::optional<std::string> xact = transaction_id();
  if (command_once("COMMIT")) return true;
  if (!connection_lost() || !xact) return false;
  open_ = false;                   // the server ended the transaction, one way or the other
  if (xact->empty()) return true;  // it wrote nothing: either outcome is the same
  return outcome_of(*xact);
}

// The id of the open transaction, "" when it has written nothing; nullopt
// when it cannot be had (the transaction failed already).
std::optional<std::string> PostgresBackend::transaction_id() {
  if (PQtransactionStatus(conn_) != PQTRANS_INTRANS) return std::nullopt;
  PGresult* r = PQexec(conn_, "SELECT pg_current_xact_id_if_assigned()");
  std::optional<std::string> id;
  if (PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) == 1) id = PQgetvalue(r, 0, 0);
  PQclear(r);
  return id;
}

bool PostgresBackend::outcome_of(const std::string& xact) {
  std::string status = reopen() ? transaction_status(xact) : error_.text;
  if (status == "committed") return record_error(0, ""), true;
  record_error(kConnectionFailure, "the connection to the database server was lost during COMMIT: " +
                                       (status == "aborted" ? "the server rolled the transaction back"
                                                            : "whether transaction " + xact +
                                                                  " was committed is unknown (" + status + ")"));
  return false;
}

// What the server knows of a transaction: "committed", "aborted", or "in
// progress" while it ends one whose client went; asked for a while then.
std::string PostgresBackend::transaction_status(const std::string& xact) {
  const char* values[] = {xact.c_str()};
  std::string status = "in progress";
  for (int attempt = 0; attempt < 50 && status == "in progress"; ++attempt) {
    if (attempt > 0) PQclear(PQexec(conn_, "SELECT pg_sleep(0.02)"));
    PGresult* r = PQexecParams(conn_, "SELECT pg_xact_status($1::xid8)", 1, nullptr, values, nullptr, nullptr, 0);
    bool read = PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) == 1;
    status = read ? PQgetvalue(r, 0, 0) : "not known: " + trimmed(PQresultErrorMessage(r));
    PQclear(r);
  }
  return status;
}

bool PostgresBackend::begin_write() {
  if (!usable()) return false;
  if (command(kBeginWrite)) return true;
  DbError refused = error_;
  if (open_) command("ROLLBACK");
  error_ = refused;
  return false;
}

bool PostgresBackend::command(const std::string& sql) {
  bool was_open = open_;
  return command_once(sql) || (reopened_after_loss(was_open) && command_once(sql));
}

// One or more statements without parameters. A COMMIT that the server turns
// into a ROLLBACK (an earlier statement of the transaction failed) fails.
bool PostgresBackend::command_once(const std::string& sql) {
  PGresult* r = PQexec(conn_, sql.c_str());
  bool ok = record(r);
  if (ok && first_word_is(sql, "commit") && std::string_view(PQcmdStatus(r)) == "ROLLBACK") {
    record_error(kTransactionAborted, "COMMIT failed: an earlier statement failed, so the transaction was rolled back");
    ok = false;
  }
  PQclear(r);
  return ok;
}

void PostgresBackend::free_connection() {
  if (PostgresRows* rows = streaming_) rows->buffer_rest();
}

bool PostgresBackend::usable() {
  free_connection();
  if (PQstatus(conn_) == CONNECTION_OK) {
    if (!open_) drop_discarded();
    return true;
  }
  if (open_) {
    record_error(kConnectionFailure,
                 "the connection to the database server was lost; the server rolled the open transaction back");
    return false;
  }
  return reopen();
}

bool PostgresBackend::reopen() {
  PQreset(conn_);
  if (PQstatus(conn_) != CONNECTION_OK) {
    record_error(kConnectionFailure, "cannot reach the database server: " + trimmed(PQerrorMessage(conn_)));
    return false;
  }
  prepared_.clear();
  discarded_.clear();  // the server forgot them with the connection
  ++generation_;
  return configure();
}

// When the connection cannot be opened again, its reason is the error kept.
bool PostgresBackend::reopened_after_loss(bool was_open) { return !was_open && connection_lost() && usable(); }

bool PostgresBackend::prepare_again(const std::string& sql, PreparedText& text, bool kept) {
  std::optional<PreparedText> made = prepare_on_server(sql);
  if (!made) return false;
  text = *made;
  if (kept) prepared_[sql] = text;
  return true;
}

bool PostgresBackend::reachable() const { return PQstatus(conn_) == CONNECTION_OK; }

bool PostgresBackend::connection_lost() { return PQstatus(conn_) == CONNECTION_BAD; }

bool PostgresBackend::record(pg_result* result) {
  ExecStatusType status = result ? PQresultStatus(result) : PGRES_FATAL_ERROR;
  bool ok = status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK;
  if (ok && !first_word_is(PQcmdStatus(result), "select")) changes_ = std::atoll(PQcmdTuples(result));
  if (!ok && connection_lost()) {
    record_error(kConnectionFailure, "the connection to the database server was lost: " +
                                         trimmed(result ? PQresultErrorMessage(result) : PQerrorMessage(conn_)));
  } else if (!ok) {
    const char* message = result ? PQresultErrorField(result, PG_DIAG_MESSAGE_PRIMARY) : nullptr;
    record_error(code_of(result ? PQresultErrorField(result, PG_DIAG_SQLSTATE) : nullptr),
                 message ? message : trimmed(PQerrorMessage(conn_)));
  }
  if (!connection_lost()) {
    PGTransactionStatusType t = PQtransactionStatus(conn_);
    open_ = t == PQTRANS_INTRANS || t == PQTRANS_INERROR;
  }
  return ok;
}

void PostgresBackend::record_error(long code, std::string text) { error_ = {code, std::move(text)}; }

bool connect_postgres(Transaction& sqlca, const std::string& conninfo) {
  DbError error;
  return sqlca.connect(PostgresBackend::open(conninfo, &error), error);
}

}  // namespace rt::sql
