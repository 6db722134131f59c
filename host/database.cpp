#include "host/database.h"

#include <sqlite3.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <utility>

#include "runtime/sql/sqlite_backend.h"
#include "host/schema_variant.h"
#include "runtime/sql/transaction.h"
#include "runtime/sql/transaction_guard.h"

namespace host {
namespace {

std::optional<std::string> read_script(const std::string& name, std::string& error) {
  std::string path = Database::scripts_dir() + "/" + name;
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot read " + path;
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The whole database text for the backend, schema first.
std::optional<std::string> creation_script(const std::string& backend, DatabaseContents contents, std::string& error) {
  bool server = backend == "postgres";
  std::optional<std::string> script = read_script("schema.sql", error);
  if (!script) return std::nullopt;
  if (server) script = schema_for_postgres(*script);
  for (const char* more :
       {contents == DatabaseContents::Demo ? "demo.sql" : nullptr, server ? "postgres.sql" : nullptr}) {
    std::optional<std::string> text = more ? read_script(more, error) : std::string();
    if (!text) return std::nullopt;
    *script += "\n" + *text;
  }
  return script;
}

void remove_database_files(const std::string& path) {
  std::error_code ignored;
  for (const char* suffix : {"", "-wal", "-shm", "-journal"}) std::filesystem::remove(path + suffix, ignored);
}

// A plain read connection, configured in nothing, so that reading a file
// changes none of its settings.
class ReadConnection {
 public:
  // A file another program holds locked is waited for as the program's own connections wait.
  ReadConnection(const std::string& path, int flags) {
    rc_ = sqlite3_open_v2(path.c_str(), &db_, flags, nullptr);
    if (db_) sqlite3_busy_timeout(db_, rt::sql::SqliteBackend::kDefaultBusyTimeoutMs);
  }
  ~ReadConnection() { sqlite3_close(db_); }
  ReadConnection(const ReadConnection&) = delete;
  ReadConnection& operator=(const ReadConnection&) = delete;

  bool ok() const { return rc_ == SQLITE_OK; }
  std::string message() const { return db_ ? sqlite3_errmsg(db_) : "out of memory"; }
  bool run(const std::string& script) {
    return (rc_ = sqlite3_exec(db_, script.c_str(), nullptr, nullptr, nullptr)) == 0;
  }
  // The first column of every row of `query`; false when the query fails.
  bool texts(const std::string& query, std::vector<std::string>& out) {
    sqlite3_stmt* stmt = nullptr;
    rc_ = sqlite3_prepare_v2(db_, query.c_str(), -1, &stmt, nullptr);
    while (rc_ == SQLITE_OK && (rc_ = sqlite3_step(stmt)) == SQLITE_ROW) {
      const unsigned char* text = sqlite3_column_text(stmt, 0);
      out.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
      rc_ = SQLITE_OK;
    }
    sqlite3_finalize(stmt);
    if (rc_ == SQLITE_DONE) rc_ = SQLITE_OK;
    return ok();
  }

 private:
  sqlite3* db_ = nullptr;
  int rc_ = SQLITE_OK;
};

// "table" and "table.column" of every table and view a connection holds.
bool schema_of(ReadConnection& db, std::set<std::string>& names) {
  std::vector<std::string> relations;
  if (!db.texts("SELECT name FROM sqlite_master WHERE type IN ('table', 'view') AND name NOT LIKE 'sqlite_%'",
                relations)) {
    return false;
  }
  for (const std::string& relation : relations) {
    names.insert(relation);
    std::vector<std::string> columns;
    if (!db.texts("SELECT name FROM pragma_table_info('" + relation + "')", columns)) return false;
    for (const std::string& column : columns) names.insert(relation + "." + column);
  }
  return true;
}

// What schema.sql makes, as schema_of gives it.
bool expected_schema(std::set<std::string>& names, std::string& error) {
  std::optional<std::string> schema = read_script("schema.sql", error);
  if (!schema) return false;
  ReadConnection reference(":memory:", SQLITE_OPEN_READWRITE);
  if (reference.run(*schema) && schema_of(reference, names)) return true;
  error = "schema.sql: " + reference.message();
  return false;
}

bool complete(const std::string& path, ReadConnection& db, std::string& error) {
  std::set<std::string> expected, held;
  if (!expected_schema(expected, error)) return false;
  if (!schema_of(db, held)) {
    error = "无法读取数据库文件 " + path + "：" + db.message() + "（文件已损坏或不是数据库）";
    return false;
  }
  for (const std::string& name : expected) {
    if (held.count(name) == 0) {
      error = path + " 不是本程序的数据库，或不完整：缺少 " + name;
      return false;
    }
  }
  return true;
}

bool connect_and_load(const std::string& path, DatabaseContents contents, std::string& error) {
  rt::sql::Transaction tx;
  if (!tx.connect_sqlite(path)) {
    error = "cannot open " + path + ": " + tx.sqlerrtext;
    return false;
  }
  bool ok = Database::load(tx, contents, error);
  tx.disconnect();
  return ok;
}

// Tables of the current schema: of the application's (`cl_rk`) or of any kind.
std::optional<long long> tables(rt::sql::Transaction& tx, bool application) {
  rt::Value n = rt::Value::null(rt::Type::Long);
  std::string sql = "select count(*) from information_schema.tables where table_schema = current_schema()" +
                    std::string(application ? " and table_name = 'cl_rk'" : "");
  if (tx.select_into(sql, {}, {&n}) != 0) return std::nullopt;
  return n.as_long();
}

// Under the write lock, so that two desks starting at once create it once.
bool create_if_empty(rt::sql::Transaction& tx, DatabaseContents contents, std::string& error) {
  rt::sql::TransactionGuard guard(tx);
  if (tx.lock_for_write() != 0) return error = "cannot lock the database: " + tx.sqlerrtext, false;
  std::optional<long long> ours = tables(tx, true), any = tables(tx, false);
  if (!ours || !any) return error = "cannot read the database's tables: " + tx.sqlerrtext, guard.rollback(), false;
  if (*ours > 0) return guard.rollback(), true;
  if (*any > 0) {
    guard.rollback();
    error = "the database holds tables, but not the application's: name an empty database or one made by this program";
    return false;
  }
  return Database::load(tx, contents, error);
}

}  // namespace

std::string Database::scripts_dir() {
  const char* overridden = std::getenv("MATERIALS_DB_DIR");
  return overridden && *overridden ? overridden : MATERIALS_DB_DIR;
}

bool Database::load(rt::sql::Transaction& tx, DatabaseContents contents, std::string& error) {
  std::optional<std::string> script = creation_script(tx.backend()->name(), contents, error);
  if (!script) return false;
  rt::sql::TransactionGuard guard(tx);
  if (tx.lock_for_write() == 0) {
    if (!tx.backend()->exec(*script)) {
      error = "cannot create the database: " + tx.backend()->last_error().text;
    } else if (guard.commit() != 0) {
      error = "cannot create the database: " + tx.sqlerrtext;
    } else {
      return true;
    }
  } else {
    error = "cannot create the database: " + tx.sqlerrtext;
  }
  guard.rollback();
  return false;
}

bool Database::create(const std::string& path, DatabaseContents contents, std::string& error) {
  if (std::filesystem::exists(path)) {
    error = path + " exists already";
    return false;
  }
  // A file of this process's own, so that a creation killed earlier or
  // running elsewhere is neither reused nor disturbed.
  std::string making = path + ".creating-" + std::to_string(getpid());
  remove_database_files(making);
  std::error_code renamed;
  if (connect_and_load(making, contents, error)) {
    std::filesystem::rename(making, path, renamed);
    if (!renamed) return true;
    error = "cannot rename " + making + " to " + path + ": " + renamed.message();
  }
  remove_database_files(making);
  return false;
}

bool Database::is_damage(const rt::sql::DbError& error) {
  long primary = error.code & 0xFF;  // an extended code carries its primary one in the low byte
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

bool Database::check(const std::string& path, std::string& error) {
  if (!std::filesystem::is_regular_file(path)) {
    error = "数据库文件不存在：" + path;
    return false;
  }
  ReadConnection db(path, SQLITE_OPEN_READONLY);
  std::vector<std::string> version;
  if (!db.ok() || !db.texts("PRAGMA user_version", version) || version.empty()) {
    error = "无法读取数据库文件 " + path + "：" + db.message() + "（文件已损坏或不是数据库）";
    return false;
  }
  if (std::stol(version[0]) > kSchemaVersion) {
    error = path + " 的数据库版本为 " + version[0] + "，本程序只认识版本 " + std::to_string(kSchemaVersion);
    return false;
  }
  return complete(path, db, error);
}

bool Database::open_server(rt::sql::Transaction& tx, const std::string& conninfo, DatabaseContents contents,
                           std::string& error) {
  if (!tx.connect_postgres(conninfo)) {
    error = tx.sqlerrtext;
    return false;
  }
  if (create_if_empty(tx, contents, error)) return true;
  tx.disconnect();
  return false;
}

}  // namespace host
