/*
 * Builds a database from the SQL scripts and judges, without writing, whether an existing file can
 * be used. create runs connect_and_load and load on a file named after this process, then renames
 * it to the target. check goes from file-system tests through a ReadConnection to complete, which
 * compares the file with what schema.sql makes in an empty in-memory database. That way the script
 * itself is the one list of expected names. Failures come back as false with a text in `error`.
 */
#include "host/database.h"

#include <signal.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <utility>

#include "host/schema_variant.h"
#include "runtime/sql/postgres_backend.h"
#include "runtime/sql/sqlite_backend.h"
#include "runtime/sql/transaction.h"
#include "runtime/sql/transaction_guard.h"

namespace host {
namespace {

// Only a failed open is an error: an empty script file gives an empty string, not nullopt.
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
  // Only schema.sql is rewritten for the server; the scripts appended below go in as they stand.
  if (server) script = schema_for_postgres(*script);
  for (const char* more :
       {contents == DatabaseContents::Demo ? "demo.sql" : nullptr, server ? "postgres.sql" : nullptr}) {
    // A null entry is a script not wanted and adds nothing but a newline. That newline also keeps
    // a last line without one, such as a comment, from swallowing the next script's first
    // statement.
    std::optional<std::string> text = more ? read_script(more, error) : std::string();
    if (!text) return std::nullopt;
    *script += "\n" + *text;
  }
  return script;
}

// Takes the side files along with the main one, since a journal or WAL left behind could be
// applied to a new file of the same name. Files that do not exist are no error.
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
    // SQLite usually hands back a handle even when the open fails. It is kept for message() and
    // closed by the destructor; it is null only when memory ran out.
    rc_ = sqlite3_open_v2(path.c_str(), &db_, flags, nullptr);
    if (db_) sqlite3_busy_timeout(db_, rt::sql::SqliteBackend::kDefaultBusyTimeoutMs);
  }
  ~ReadConnection() { sqlite3_close(db_); }
  // A copy would close the same handle twice.
  ReadConnection(const ReadConnection&) = delete;
  ReadConnection& operator=(const ReadConnection&) = delete;

  // ok, locked and message speak of the latest call only, so they must be asked before the next
  // one.
  bool ok() const { return rc_ == SQLITE_OK; }
  // The low byte holds the primary code: 517, an extended busy code, gives 517 & 0xFF = 5, which
  // is SQLITE_BUSY.
  bool locked() const { return (rc_ & 0xFF) == SQLITE_BUSY || (rc_ & 0xFF) == SQLITE_LOCKED; }
  std::string message() const { return db_ ? sqlite3_errmsg(db_) : "out of memory"; }
  bool run(const std::string& script) {
    return (rc_ = sqlite3_exec(db_, script.c_str(), nullptr, nullptr, nullptr)) == 0;
  }
  // The first column of every row of `query`; false when the query fails.
  bool texts(const std::string& query, std::vector<std::string>& out) {
    // rc_ goes back to SQLITE_OK after each row to keep the loop running, and SQLITE_DONE becomes
    // SQLITE_OK at the end. A query that fails halfway leaves the rows read so far in `out`. After
    // a failed prepare stmt is null, which finalize accepts.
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

// Why the program cannot write the file or its journal beside it, or ""
// when it can: a save there would fail every time, so it is not opened.
std::string unwritable(const std::string& path) {
  std::string folder = std::filesystem::path(path).parent_path().string();
  if (access(path.c_str(), W_OK) != 0) {
    return "数据库文件不能写入（" + std::string(errno == EROFS ? "所在的文件系统是只读的" : "文件是只读的或不可更改") +
           "），程序不打开它：" + path;
  }
  // A bare file name has an empty parent path and means the current folder.
  if (access(folder.empty() ? "." : folder.c_str(), W_OK) != 0)
    return "数据库文件所在的文件夹不能写入，程序不打开它：" + path;
  return "";
}

std::string unreadable(const std::string& path, const ReadConnection& db) {
  // The lock is asked about first: a locked file cannot be read either, but it must not be
  // reported as damaged.
  if (db.locked()) return "数据库文件被另一个程序锁定，程序不打开它：" + path + "（" + db.message() + "）";
  return "无法读取数据库文件 " + path + "：" + db.message() + "（文件已损坏或不是数据库）";
}

// The file in which the process `pid` makes the database of `path`, beside it.
std::string making_file(const std::string& path, const std::string& pid) { return path + ".creating-" + pid; }

// A process that is gone; one we may not signal is alive.
bool gone(const std::string& pid) {
  char* end = nullptr;
  long number = std::strtol(pid.c_str(), &end, 10);
  // The whole text must be a positive number; "" or "12x" counts as not gone, so its files stay.
  // Signal 0 sends nothing and only tests for the process, while zero or a negative number would
  // address process groups.
  return !pid.empty() && *end == '\0' && number > 0 && kill(static_cast<pid_t>(number), 0) != 0 && errno == ESRCH;
}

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

// Tables or columns beyond the expected ones do no harm. The set is sorted and "ccd" comes before
// "ccd.lsh", so a missing table is named itself rather than by one of its columns.
bool complete(const std::string& path, ReadConnection& db, std::string& error) {
  std::set<std::string> expected, held;
  if (!Database::expected_schema(expected, error)) return false;
  if (!schema_of(db, held)) {
    error = unreadable(path, db);
    return false;
  }
  for (const std::string& name : expected) {
    if (held.count(name) == 0) {
      error = Database::incomplete(path, name);
      return false;
    }
  }
  return true;
}

bool connect_and_load(const std::string& path, DatabaseContents contents, std::string& error) {
  rt::sql::Transaction tx;
  if (!rt::sql::connect_sqlite(tx, path)) {
    error = "cannot open " + path + ": " + tx.sqlerrtext;
    return false;
  }
  bool ok = Database::load(tx, contents, error);
  // Disconnected before create renames the file, because the rename moves the main file alone and
  // would leave behind anything still in a side file.
  tx.disconnect();
  return ok;
}

}  // namespace

bool Database::expected_schema(std::set<std::string>& names, std::string& error, bool on_server) {
  std::optional<std::string> schema = read_script("schema.sql", error);
  if (!schema) return false;
  ReadConnection reference(":memory:", SQLITE_OPEN_READWRITE);
  if (!reference.run(*schema) || !schema_of(reference, names)) {
    error = "schema.sql: " + reference.message();
    return false;
  }
  if (!on_server) return true;
  std::set<std::string> left_out = sqlite_only_relations(*schema);
  // The part before the point is the relation, so a left-out table takes its columns with it; a
  // name without a point is compared whole.
  std::erase_if(names, [&](const std::string& name) { return left_out.count(name.substr(0, name.find('.'))) > 0; });
  return true;
}

std::string Database::incomplete(const std::string& where, const std::string& name) {
  return where + " 不是本程序的数据库，或不完整：缺少 " + name;
}

std::string Database::scripts_dir() {
  // The quoted name is the environment variable, the bare one the build-time folder. A variable
  // set to "" counts as not set.
  const char* overridden = std::getenv("MATERIALS_DB_DIR");
  return overridden && *overridden ? overridden : MATERIALS_DB_DIR;
}

bool Database::load(rt::sql::Transaction& tx, DatabaseContents contents, std::string& error) {
  // The scripts are read before the transaction starts, so a missing one leaves the connection
  // untouched.
  std::optional<std::string> script = creation_script(tx.backend()->name(), contents, error);
  if (!script) return false;
  rt::sql::TransactionGuard guard(tx);
  if (tx.lock_for_write() == 0) {
    if (!tx.backend()->exec(*script)) {
      error = "cannot create the tables: " + tx.backend()->last_error().text;
    } else if (guard.commit() != 0) {
      error = "cannot create the tables: " + tx.sqlerrtext;
    } else {
      return true;
    }
  } else {
    error = "cannot create the tables: " + tx.sqlerrtext;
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
  std::string making = making_file(path, std::to_string(getpid()));
  remove_database_files(making);
  std::error_code renamed;
  if (connect_and_load(making, contents, error)) {
    // Both names lie in the same folder, so the rename stays within one file system.
    std::filesystem::rename(making, path, renamed);
    if (!renamed) return true;
    error = "cannot rename " + making + " to " + path + ": " + renamed.message();
  }
  remove_database_files(making);
  return false;
}

void Database::remove_stale_creations(const std::string& path) {
  std::filesystem::path target(path);
  std::string prefix = making_file(target.filename().string(), "");
  std::error_code failed;
  for (const auto& entry : std::filesystem::directory_iterator(target.parent_path(), failed)) {
    std::string name = entry.path().filename().string();
    if (name.rfind(prefix, 0) != 0) continue;
    // For "m.db.creating-123-wal" the pid is the text between the prefix and the next '-', "123".
    // Without a further '-' the count is huge and substr stops at the end of the name.
    std::string pid = name.substr(prefix.size(), name.find('-', prefix.size()) - prefix.size());
    if (gone(pid)) remove_database_files(making_file(path, pid));
  }
}

bool Database::is_damage(const rt::sql::DbError& error) {
  long primary = error.code & 0xFF;  // an extended code carries its primary one in the low byte
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

bool Database::check(const std::string& path, std::string& error) {
  if (std::filesystem::is_directory(path)) {
    error = "给出的数据库文件是一个文件夹：" + path;
    return false;
  }
  if (!std::filesystem::is_regular_file(path)) {
    error = "数据库文件不存在：" + path;
    return false;
  }
  // Asked before the file is opened, so that a file refused here is not read at all.
  if (error = unwritable(path); !error.empty()) return false;
  ReadConnection db(path, SQLITE_OPEN_READONLY);
  std::vector<std::string> version;
  // SQLite opens a file without reading it, so a file that is no database usually shows itself
  // only at this first query.
  if (!db.ok() || !db.texts("PRAGMA user_version", version) || version.empty()) {
    error = unreadable(path, db);
    return false;
  }
  if (std::stol(version[0]) > kSchemaVersion) {
    error = path + " 的数据库版本为 " + version[0] + "，本程序只认识版本 " + std::to_string(kSchemaVersion);
    return false;
  }
  // An accepted version number alone proves nothing, as other programs' files may hold 0 or 1 too;
  // the names decide.
  return complete(path, db, error);
}

}  // namespace host
