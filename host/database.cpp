#include "host/database.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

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

// The whole database text, schema first, in one transaction.
std::optional<std::string> creation_script(DatabaseContents contents, std::string& error) {
  std::optional<std::string> schema = read_script("schema.sql", error);
  if (!schema) return std::nullopt;
  std::string script = "BEGIN IMMEDIATE;\n" + *schema;
  if (contents == DatabaseContents::Demo) {
    std::optional<std::string> demo = read_script("demo.sql", error);
    if (!demo) return std::nullopt;
    script += *demo;
  }
  return script + "\nCOMMIT;\n";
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

}  // namespace

std::string Database::scripts_dir() {
  const char* overridden = std::getenv("MATERIALS_DB_DIR");
  return overridden && *overridden ? overridden : MATERIALS_DB_DIR;
}

bool Database::load(rt::sql::Transaction& tx, DatabaseContents contents, std::string& error) {
  std::optional<std::string> script = creation_script(contents, error);
  if (!script) return false;
  if (tx.backend()->exec(*script)) return true;
  error = "cannot create the database: " + tx.backend()->last_error().text;
  tx.backend()->exec("ROLLBACK");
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

}  // namespace host
