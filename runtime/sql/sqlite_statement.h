// One prepared SQLite statement behind the Statement seam. It finalizes the
// statement when destroyed and reports its errors to the backend that made it,
// which must outlive it.
#pragma once

#include <string>
#include <vector>

#include "runtime/sql/backend.h"
#include "runtime/value/text_pool.h"

struct sqlite3_stmt;

namespace rt::sql {

class SqliteBackend;

class SqliteStatement : public Statement {
 public:
  SqliteStatement(SqliteBackend& backend, sqlite3_stmt* stmt);
  ~SqliteStatement() override;
  SqliteStatement(const SqliteStatement&) = delete;
  SqliteStatement& operator=(const SqliteStatement&) = delete;

  bool bind(int index, const Value& v) override;
  bool bind_kept(int index, const Value& v) override;
  StepResult step() override;
  int column_count() const override;
  int parameter_count() const override;
  Value column(int index, Type as) const override;
  Value column_natural(int index) const override;
  std::string column_name(int index) const override;
  bool reset() override;

 private:
  int bind_copied(int index, const Value& v);
  bool bound(int rc);

  SqliteBackend& backend_;
  sqlite3_stmt* stmt_;
  // Per parameter, the text it is bound to: SQLite reads it in place, and a
  // statement run once per row reuses the same buffers.
  std::vector<std::string> texts_;
  // Per result column, the texts read from it.
  mutable std::vector<TextPool> read_texts_;
};

}  // namespace rt::sql
