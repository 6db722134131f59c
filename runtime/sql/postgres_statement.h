// One prepared PostgreSQL statement behind the Statement seam: the values
// bound as texts, run on its first step, its rows then read as the server
// sends them (postgres_rows.h), other statements free to run on the
// connection meanwhile, as a cursor loop does. A text read as a string comes
// from its column's TextPool, so the rows of a result share the texts they
// repeat. It reports its errors to the backend that made it, which must
// outlive it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/sql/backend.h"
#include "runtime/sql/postgres_backend.h"
#include "runtime/sql/postgres_rows.h"
#include "runtime/value/text_pool.h"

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
  bool streams() const;
  unsigned int server_type(int index) const;

  PostgresBackend& backend_;
  std::string sql_;
  PreparedText text_;
  bool kept_;
  long generation_;
  std::vector<std::string> values_;
  std::vector<bool> nulls_;
  PostgresRows rows_;
  bool ran_ = false;
  // Per result column, the texts read from it.
  mutable std::vector<TextPool> read_texts_;
};

}  // namespace rt::sql
