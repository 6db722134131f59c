#include "tests/support/demo_db.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace test_support {
namespace {

std::string make_temp_dir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "materials-test-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
  return pattern;
}

void remove_dir(const std::string& dir) {
  std::error_code ignored;
  std::filesystem::remove_all(dir, ignored);
}

}  // namespace

DemoDb::DemoDb(host::DatabaseContents contents) : dir_(make_temp_dir()), path_(dir_ + "/materials.db") {
  std::string error;
  bool made = host::Database::create(path_, contents, error);
  if (made && !sqlca_.connect_sqlite(path_)) error = "cannot connect to " + path_;
  if (!made || !sqlca_.connected()) {
    remove_dir(dir_);
    throw std::runtime_error(error);
  }
}

DemoDb::~DemoDb() {
  sqlca_.disconnect();
  remove_dir(dir_);
}

std::unique_ptr<rt::sql::Transaction> DemoDb::connect_another() const {
  auto other = std::make_unique<rt::sql::Transaction>();
  if (!other->connect_sqlite(path_)) throw std::runtime_error("cannot connect to " + path_);
  return other;
}

rt::Value query_value(rt::sql::Transaction& tx, const std::string& sql, const std::vector<rt::Value>& params,
                      rt::Type as) {
  rt::Value result = rt::Value::null(as);
  tx.select_into(sql, params, {&result});
  return result;
}

long execute_and_commit(rt::sql::Transaction& tx, const std::string& sql, const std::vector<rt::Value>& params) {
  if (tx.execute(sql, params) == 0) return tx.commit();
  // Keep the statement's error for the test's message, not the rollback's.
  long failed = tx.sqlresult;
  std::string text = tx.sqlerrtext;
  tx.rollback();
  tx.sqlerrtext = text;
  return failed;
}

}  // namespace test_support
