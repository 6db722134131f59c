// A database file in a temporary folder of its own for one test, removed with
// the fixture; connect() opens as many connections to it as a test needs (they
// must end before the fixture does). The tests make their own tables: the
// application schema is tested above the runtime, where the hosts make it.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "runtime/sql/sqlite_backend.h"
#include "runtime/sql/transaction.h"

namespace rt::sql::testing {

class TempDatabase {
 public:
  TempDatabase() {
    std::string pattern = (std::filesystem::temp_directory_path() / "sqltest-XXXXXX").string();
    dir_ = mkdtemp(pattern.data());
    path_ = dir_ + "/test.db";
  }
  ~TempDatabase() { std::filesystem::remove_all(dir_); }
  TempDatabase(const TempDatabase&) = delete;
  TempDatabase& operator=(const TempDatabase&) = delete;

  const std::string& path() const { return path_; }

  std::unique_ptr<Transaction> connect(int busy_timeout_ms = SqliteBackend::kDefaultBusyTimeoutMs) const {
    DbError error;
    auto backend = SqliteBackend::open(path_, &error, busy_timeout_ms);
    EXPECT_TRUE(backend) << error.text;
    return std::make_unique<Transaction>(std::move(backend));
  }

 private:
  std::string dir_;
  std::string path_;
};

}  // namespace rt::sql::testing
