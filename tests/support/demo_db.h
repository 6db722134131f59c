// A fresh application database for one test: a file in a temporary folder of
// its own, made from the schema (and the demo data) as the hosts make theirs,
// with `sqlca` connected to it. The fixture owns the folder and removes it
// when it ends; connections from connect_another() must end before it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/database.h"
#include "runtime/sql/transaction.h"

namespace test_support {

class DemoDb {
 public:
  explicit DemoDb(host::DatabaseContents contents = host::DatabaseContents::Demo);
  ~DemoDb();
  DemoDb(const DemoDb&) = delete;
  DemoDb& operator=(const DemoDb&) = delete;

  const std::string& path() const { return path_; }
  rt::sql::Transaction& sqlca() { return sqlca_; }

  // A second connection to the same file: another user at another desk.
  std::unique_ptr<rt::sql::Transaction> connect_another() const;

 private:
  std::string dir_;
  std::string path_;
  rt::sql::Transaction sqlca_;
};

// The first column of the first row, converted to `as`; a null of `as` when
// there is no row or the statement fails.
rt::Value query_value(rt::sql::Transaction& tx, const std::string& sql, const std::vector<rt::Value>& params = {},
                      rt::Type as = rt::Type::String);

// Runs one write and commits it (rolls it back when it fails); 0 on success,
// with the failed statement's error kept in tx.sqlerrtext.
long execute_and_commit(rt::sql::Transaction& tx, const std::string& sql, const std::vector<rt::Value>& params = {});

}  // namespace test_support
