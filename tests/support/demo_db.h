// A fresh application database for one test, made from the schema (and the
// demo data) as the hosts make theirs, with `sqlca` connected to it: a file
// in a temporary folder of its own, or a database of its own on the test
// server when the tests run on PostgreSQL (see test_server.h). The fixture
// owns the file or database and removes it when it ends; connections from
// connect_another() and open_backend() must end before it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/database.h"
#include "runtime/sql/transaction.h"
#include "tests/support/test_server.h"

namespace test_support {

class DemoDb {
 public:
  explicit DemoDb(host::DatabaseContents contents = host::DatabaseContents::Demo);
  ~DemoDb();
  DemoDb(const DemoDb&) = delete;
  DemoDb& operator=(const DemoDb&) = delete;

  // The database file, or the server's connection string.
  const std::string& path() const { return path_; }
  bool on_server() const { return server_ != nullptr; }
  rt::sql::Transaction& sqlca() { return sqlca_; }

  // A second connection to the same database: another user at another desk.
  std::unique_ptr<rt::sql::Transaction> connect_another() const;
  // A bare backend on the same database, for a test seam to wrap.
  std::unique_ptr<rt::sql::Backend> open_backend() const;

 private:
  std::string dir_;
  std::unique_ptr<ServerDatabase> server_;
  std::string path_;
  rt::sql::Transaction sqlca_;
};

// Connects `tx` to the database a DemoDb's path() names.
bool connect_to(rt::sql::Transaction& tx, const std::string& path);
// A bare backend on that database; null when it cannot be opened.
std::unique_ptr<rt::sql::Backend> open_backend(const std::string& path);

// The first column of the first row, converted to `as`; a null of `as` when
// there is no row or the statement fails.
rt::Value query_value(rt::sql::Transaction& tx, const std::string& sql, const std::vector<rt::Value>& params = {},
                      rt::Type as = rt::Type::String);

// Every row of a query as text, in the order the query gives: the columns of
// a row as Value::debug() shows them (decimals without trailing zeros,
// datetimes canonical, "null"), joined by `between_columns`, the rows joined
// by `between_rows`. The same on every backend, unlike the SQL's own text
// functions; "" for no row or a failed query.
std::string rows_text(rt::sql::Transaction& tx, const std::string& sql, const char* between_columns = "|",
                      const char* between_rows = " ");

// Makes the database refuse `event` ("BEFORE UPDATE OF sh ON cl_rk") with
// `message`, through a trigger named `name` in the dialect of tx's backend,
// and takes the refusal away again; each false, with the database's reason
// in tx.sqlerrtext, when it cannot.
bool refuse(rt::sql::Transaction& tx, const std::string& name, const std::string& event, const std::string& message);
bool stop_refusing(rt::sql::Transaction& tx, const std::string& name, const std::string& table);

// Runs one write and commits it (rolls it back when it fails); 0 on success,
// with the failed statement's error kept in tx.sqlerrtext.
long execute_and_commit(rt::sql::Transaction& tx, const std::string& sql, const std::vector<rt::Value>& params = {});

}  // namespace test_support
