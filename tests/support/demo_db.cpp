/*
 * Makes a throwaway database for each DemoDb and gives tests helpers to query it, write to it and
 * make it refuse writes. The constructor picks a server database or an SQLite file and leaves in
 * path_ one string that reopens either; the connecting functions choose the backend from that
 * string alone. The helpers work on whichever transaction they are given, so they serve second
 * connections too.
 */
#include "tests/support/demo_db.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "runtime/sql/postgres_backend.h"
#include "runtime/sql/sqlite_backend.h"

namespace test_support {
namespace {

std::string make_temp_dir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "materials-test-XXXXXX").string();
  // mkdtemp overwrites the X's in place, so pattern then holds the real folder name.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
  return pattern;
}

void remove_dir(const std::string& dir) {
  // With an error_code remove_all reports a failed removal instead of throwing it, which matters
  // because the destructor calls this.
  std::error_code ignored;
  std::filesystem::remove_all(dir, ignored);
}

// A server's connection string holds "=", a file name here never does.
bool names_server(const std::string& path) { return path.find('=') != std::string::npos; }

}  // namespace

DemoDb::DemoDb(host::DatabaseContents contents) {
  if (on_postgres()) {
    server_ = std::make_unique<ServerDatabase>(contents);
    path_ = server_->conninfo();
    if (!rt::sql::connect_postgres(sqlca_, path_))
      throw std::runtime_error("cannot connect to " + path_ + ": " + sqlca_.sqlerrtext);
    return;
  }
  dir_ = make_temp_dir();
  path_ = dir_ + "/materials.db";
  std::string error;
  bool made = host::Database::create(path_, contents, error);
  if (made && !rt::sql::connect_sqlite(sqlca_, path_)) error = "cannot connect to " + path_;
  if (!made || !sqlca_.connected()) {
    // A constructor that throws never gets its destructor run, so the folder has to be removed
    // here.
    remove_dir(dir_);
    throw std::runtime_error(error);
  }
}

DemoDb::~DemoDb() {
  // The connection ends before the database under it is dropped or its folder deleted.
  sqlca_.disconnect();
  server_.reset();
  if (!dir_.empty()) remove_dir(dir_);
}

std::unique_ptr<rt::sql::Transaction> DemoDb::connect_another() const {
  auto other = std::make_unique<rt::sql::Transaction>();
  if (!connect_to(*other, path_)) throw std::runtime_error("cannot connect to " + path_ + ": " + other->sqlerrtext);
  return other;
}

std::unique_ptr<rt::sql::Backend> DemoDb::open_backend() const { return test_support::open_backend(path_); }

bool connect_to(rt::sql::Transaction& tx, const std::string& path) {
  return names_server(path) ? rt::sql::connect_postgres(tx, path) : rt::sql::connect_sqlite(tx, path);
}

std::unique_ptr<rt::sql::Backend> open_backend(const std::string& path) {
  rt::sql::DbError error;
  if (names_server(path)) return rt::sql::PostgresBackend::open(path, &error);
  return rt::sql::SqliteBackend::open(path, &error);
}

rt::Value query_value(rt::sql::Transaction& tx, const std::string& sql, const std::vector<rt::Value>& params,
                      rt::Type as) {
  // Starts as a typed null, which is what the caller gets when select_into stores nothing.
  rt::Value result = rt::Value::null(as);
  tx.select_into(sql, params, {&result});
  return result;
}

std::string rows_text(rt::sql::Transaction& tx, const std::string& sql, const char* between_columns,
                      const char* between_rows) {
  rt::sql::Query query = tx.query(sql, {});
  std::string text;
  // first_row turns false only after a row is written, so separators fall between rows: (1, null)
  // and (2, x) give "1|null 2|x" with the defaults.
  for (bool first_row = true; query.ok() && query.next() == rt::sql::StepResult::Row; first_row = false) {
    if (!first_row) text += between_rows;
    for (int column = 0; column < query.column_count(); ++column) {
      if (column > 0) text += between_columns;
      text += query.natural(column).debug();
    }
  }
  return text;
}

namespace {

// DDL, which may be several statements, outside any transaction.
bool run_ddl(rt::sql::Transaction& tx, const std::string& sql) {
  if (tx.backend()->exec(sql)) return true;
  tx.sqlerrtext = tx.backend()->last_error().text;
  return false;
}

}  // namespace

// The message is pasted between single quotes, so it must not contain one itself. Both triggers
// fire per row: a statement that touches no row is not refused.
bool refuse(rt::sql::Transaction& tx, const std::string& name, const std::string& event, const std::string& message) {
  if (tx.backend()->name() != "postgres") {
    return run_ddl(tx, "CREATE TRIGGER " + name + " " + event + " BEGIN SELECT RAISE(ABORT, '" + message + "'); END");
  }
  return run_ddl(tx, "CREATE FUNCTION " + name + "() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN RAISE EXCEPTION '" +
                         message + "'; END $$; CREATE TRIGGER " + name + " " + event +
                         " FOR EACH ROW EXECUTE FUNCTION " + name + "()");
}

bool stop_refusing(rt::sql::Transaction& tx, const std::string& name, const std::string& table) {
  if (tx.backend()->name() != "postgres") return run_ddl(tx, "DROP TRIGGER " + name);
  // The trigger goes first, since PostgreSQL will not drop a function that a trigger still uses.
  return run_ddl(tx, "DROP TRIGGER " + name + " ON " + table + "; DROP FUNCTION " + name + "()");
}

long execute_and_commit(rt::sql::Transaction& tx, const std::string& sql, const std::vector<rt::Value>& params) {
  // The result is the commit's own, so a write that ran but could not be committed also returns
  // nonzero.
  if (tx.execute(sql, params) == 0) return tx.commit();
  // Keep the statement's error for the test's message, not the rollback's.
  long failed = tx.sqlresult;
  std::string text = tx.sqlerrtext;
  tx.rollback();
  tx.sqlerrtext = text;
  return failed;
}

}  // namespace test_support
