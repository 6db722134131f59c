// The scale benchmark's histories on a server: each kept SQLite file copied
// once, table by table, into a database of its own there, made as a desk
// makes an empty one (host::Database), with the received totals summed once
// after the lines are in, the identities going on after the highest id, and
// the planner's statistics gathered, as a server that has run for years has
// them. A run works on a copy made from it as a template.
#include <libpq-fe.h>
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "host/database.h"
#include "runtime/sql/transaction.h"
#include "tests/bench/scale_database.h"

namespace scale {
namespace {

std::string server() {
  const char* named = std::getenv("MATERIALS_BENCH_SERVER");
  return named ? named : "";
}

// The database name is appended as another keyword, so MATERIALS_BENCH_SERVER has to be in
// keyword=value form; a connection URI could not be extended this way.
std::string conninfo(const std::string& dbname) { return server() + " dbname=" + dbname; }

using Connection = std::unique_ptr<PGconn, void (*)(PGconn*)>;

Connection connect(const std::string& dbname) {
  Connection c(PQconnectdb(conninfo(dbname).c_str()), PQfinish);
  if (PQstatus(c.get()) != CONNECTION_OK) throw std::runtime_error(PQerrorMessage(c.get()));
  return c;
}

// PQexec() runs several statements in one text as a single transaction unless they hold their own
// BEGIN and COMMIT. CREATE DATABASE, DROP DATABASE and VACUUM refuse to run inside a transaction,
// so each is sent in a call of its own.
void run(PGconn* db, const std::string& sql) {
  std::unique_ptr<PGresult, void (*)(PGresult*)> r(PQexec(db, sql.c_str()), PQclear);
  ExecStatusType status = PQresultStatus(r.get());
  if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
    throw std::runtime_error(sql.substr(0, 200) + ": " + PQerrorMessage(db));
}

bool exists(PGconn* admin, const std::string& dbname) {
  const char* values[] = {dbname.c_str()};
  std::unique_ptr<PGresult, void (*)(PGresult*)> r(
      PQexecParams(admin, "SELECT 1 FROM pg_database WHERE datname = $1", 1, nullptr, values, nullptr, nullptr, 0),
      PQclear);
  return PQntuples(r.get()) == 1;
}

// Goes up with each change to the server's form of the schema.
constexpr int kServerSchema = 4;

// For 100 000 lines, with both versions at 4, this gives materials_scale_100000_v4s4. It must stay
// in lower case: the statements use it unquoted, which folds capitals, while exists() compares it
// exactly.
std::string kept_name(long lines) {
  return "materials_scale_" + std::to_string(lines) + "_v" + std::to_string(kept_version()) + "s" +
         std::to_string(kServerSchema);
}

// A cell as COPY's text format writes it.
void append_cell(std::string& line, sqlite3_stmt* rows, int column) {
  // The marker keeps NULL apart from an empty text, which is written as nothing.
  if (sqlite3_column_type(rows, column) == SQLITE_NULL) return void(line += "\\N");
  const char* text = reinterpret_cast<const char*>(sqlite3_column_text(rows, column));
  for (const char* c = text; *c; ++c) {
    // A raw tab or line break would end the cell or the row, so a tab goes out as a backslash and
    // t; a backslash is doubled.
    if (*c == '\\' || *c == '\t' || *c == '\n' || *c == '\r') line += '\\';
    line += *c == '\t' ? 't' : *c == '\n' ? 'n' : *c == '\r' ? 'r' : *c;
  }
}

void copy_table(sqlite3* from, PGconn* to, const std::string& table) {
  sqlite3_stmt* rows = nullptr;
  sqlite3_prepare_v2(from, ("SELECT * FROM " + table).c_str(), -1, &rows, nullptr);
  std::string columns;
  for (int c = 0; c < sqlite3_column_count(rows); ++c)
    columns += (c ? ", " : "") + std::string(sqlite3_column_name(rows, c));
  std::unique_ptr<PGresult, void (*)(PGresult*)> start(
      PQexec(to, ("COPY " + table + " (" + columns + ") FROM STDIN").c_str()), PQclear);
  if (PQresultStatus(start.get()) != PGRES_COPY_IN) throw std::runtime_error(table + ": " + PQerrorMessage(to));
  std::string line;
  while (sqlite3_step(rows) == SQLITE_ROW) {
    line.clear();
    for (int c = 0; c < sqlite3_column_count(rows); ++c) {
      if (c) line += '\t';
      append_cell(line, rows, c);
    }
    line += '\n';
    PQputCopyData(to, line.data(), static_cast<int>(line.size()));
  }
  sqlite3_finalize(rows);
  PQputCopyEnd(to, nullptr);
  // Rows that the server rejects are reported here, after the end has been sent. The results must
  // then be read until none is left before the connection takes its next command.
  std::unique_ptr<PGresult, void (*)(PGresult*)> done(PQgetResult(to), PQclear);
  if (PQresultStatus(done.get()) != PGRES_COMMAND_OK) throw std::runtime_error(table + ": " + PQerrorMessage(to));
  while (PGresult* extra = PQgetResult(to)) PQclear(extra);
}

std::vector<std::string> tables_of(sqlite3* db) {
  std::vector<std::string> names;
  sqlite3_stmt* s = nullptr;
  sqlite3_prepare_v2(db,
                     "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' AND name <> "
                     "'cgd_received'",
                     -1, &s, nullptr);
  while (sqlite3_step(s) == SQLITE_ROW) names.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)));
  sqlite3_finalize(s);
  return names;
}

std::string script(const char* name) {
  std::ifstream in(host::Database::scripts_dir() + "/" + name);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void fill(const std::string& dbname, long lines) {
  rt::sql::Transaction desk;
  std::string error;
  if (!host::Database::open_server(desk, conninfo(dbname), host::DatabaseContents::Empty, error))
    throw std::runtime_error(error);
  desk.disconnect();
  Connection db = connect(dbname);
  sqlite3* kept = nullptr;
  sqlite3_open_v2(kept_database(lines).c_str(), &kept, SQLITE_OPEN_READONLY, nullptr);
  // User triggers are off while the rows go in. This change, the rows and the totals share one
  // transaction, so a failure leaves neither half the rows nor disabled triggers.
  run(db.get(), "BEGIN; ALTER TABLE cl_rk DISABLE TRIGGER USER");
  for (const std::string& table : tables_of(kept)) copy_table(kept, db.get(), table);
  sqlite3_close(kept);
  // Direct receipts carry sbillno_id 0 and belong to no order line, so they stay out of the
  // totals.
  run(db.get(),
      "INSERT INTO V_cgd_clrk SELECT sbillno_id, ROUND(SUM(qty), 3), ROUND(SUM(pf), 2) FROM cl_rk WHERE "
      "sbillno_id <> 0 GROUP BY sbillno_id; ALTER TABLE cl_rk ENABLE TRIGGER USER; COMMIT");
  run(db.get(), script("postgres.sql"));
  run(db.get(), "VACUUM ANALYZE");
}

std::set<std::string>& copies() {
  static std::set<std::string> made;
  return made;
}

}  // namespace

std::string server_copy(long lines) {
  if (server().empty()) return "";
  // A session cannot rename or drop the database it is connected to, so the work is done from
  // postgres.
  Connection admin = connect("postgres");
  std::string kept = kept_name(lines), copy = "materials_scale_work_" + std::to_string(lines);
  if (!exists(admin.get(), kept)) {
    fprintf(stderr, "copying the history of %ld lines to the server (once) ...\n", lines);
    std::string making = kept + "_making";
    run(admin.get(), "DROP DATABASE IF EXISTS " + making);
    run(admin.get(), "CREATE DATABASE " + making);
    fill(making, lines);
    // Only a complete database gets the name that exists() looks for. The server refuses to rename
    // a database in use, so fill() has to close its connections before it returns.
    run(admin.get(), "ALTER DATABASE " + making + " RENAME TO " + kept);
  }
  // The name depends on the size alone, so a second call replaces the first copy, and FORCE ends
  // sessions still open on it.
  run(admin.get(), "DROP DATABASE IF EXISTS " + copy + " WITH (FORCE)");
  run(admin.get(), "CREATE DATABASE " + copy + " TEMPLATE " + kept);
  copies().insert(copy);
  return conninfo(copy);
}

void drop_server_copies() {
  if (copies().empty()) return;
  Connection admin = connect("postgres");
  for (const std::string& copy : copies()) run(admin.get(), "DROP DATABASE IF EXISTS " + copy + " WITH (FORCE)");
  // Reached only when every drop has succeeded; after a failure the names stay in the set.
  copies().clear();
}

}  // namespace scale
