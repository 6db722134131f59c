// One prepared PostgreSQL statement behind the Statement seam: the values
// bound as texts, run on its first step, its whole result then read row by
// row (so that other statements can run on the connection meanwhile, as a
// cursor loop does). It reports its errors to the backend that made it,
// which must outlive it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/sql/backend.h"
#include "runtime/sql/postgres_backend.h"

namespace rt::sql {

class PostgresStatement : public Statement {
 public:
  // `kept`: the text stays prepared on the server after this statement.
  PostgresStatement(PostgresBackend& backend, std::string sql, PreparedText text, bool kept);
  ~PostgresStatement() override;
  PostgresStatement(const PostgresStatement&) = delete;
  PostgresStatement& operator=(const PostgresStatement&) = delete;

  bool bind(int index, const Value& v) override;
  StepResult step() override;
  int column_count() const override;
  int parameter_count() const override;
  Value column(int index, Type as) const override;
  Value column_natural(int index) const override;
  std::string column_name(int index) const override;
  bool reset() override;

 private:
  bool run();
  bool run_once();
  bool on_row(int index) const;

  PostgresBackend& backend_;
  std::string sql_;
  PreparedText text_;
  bool kept_;
  long generation_;
  std::vector<std::string> values_;
  std::vector<bool> nulls_;
  std::unique_ptr<pg_result, void (*)(pg_result*)> result_;
  int row_ = -1;
};

}  // namespace rt::sql
