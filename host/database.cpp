#include "host/database.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "host/schema_variant.h"
#include "runtime/sql/transaction.h"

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
  if (tx.lock_for_write() != 0) return error = "cannot lock the database: " + tx.sqlerrtext, false;
  std::optional<long long> ours = tables(tx, true), any = tables(tx, false);
  if (!ours || !any) return error = "cannot read the database's tables: " + tx.sqlerrtext, tx.rollback(), false;
  if (*ours > 0) return tx.rollback(), true;
  if (*any > 0) {
    tx.rollback();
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
  if (tx.lock_for_write() == 0) {
    if (!tx.backend()->exec(*script)) {
      error = "cannot create the database: " + tx.backend()->last_error().text;
    } else if (tx.commit() != 0) {
      error = "cannot create the database: " + tx.sqlerrtext;
    } else {
      return true;
    }
  } else {
    error = "cannot create the database: " + tx.sqlerrtext;
  }
  tx.rollback();
  return false;
}

bool Database::create(const std::string& path, DatabaseContents contents, std::string& error) {
  if (std::filesystem::exists(path)) {
    error = path + " exists already";
    return false;
  }
  if (connect_and_load(path, contents, error)) return true;
  remove_database_files(path);
  return false;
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
