#include "runtime/sql/postgres_statement.h"

#include <libpq-fe.h>

#include <cstdlib>

#include "runtime/sql/postgres_values.h"

namespace rt::sql {

PostgresStatement::PostgresStatement(PostgresBackend& backend, std::string sql, PreparedText text, bool kept)
    : backend_(backend),
      sql_(std::move(sql)),
      text_(std::move(text)),
      kept_(kept),
      generation_(backend.generation()),
      values_(PQnparams(text_.description.get())),
      nulls_(values_.size(), true),
      result_(nullptr, PQclear) {}

PostgresStatement::~PostgresStatement() { backend_.release(sql_, text_, kept_, generation_); }

bool PostgresStatement::bind(int index, const Value& v) {
  if (index < 1 || index > static_cast<int>(values_.size())) {
    backend_.record_error(0, "parameter " + std::to_string(index) + " is out of range");
    return false;
  }
  nulls_[index - 1] = !bound_text(v, values_[index - 1]);
  return true;
}

StepResult PostgresStatement::step() {
  if (!result_ && !run()) return StepResult::Error;
  if (++row_ < PQntuples(result_.get())) return StepResult::Row;
  row_ = PQntuples(result_.get());
  return StepResult::Done;
}

bool PostgresStatement::run() {
  bool was_open = backend_.in_transaction();
  if (run_once()) return true;
  if (!backend_.reopened_after_loss(was_open) || !backend_.prepare_again(sql_, text_, kept_)) return false;
  generation_ = backend_.generation();
  return run_once();
}

bool PostgresStatement::run_once() {
  if (!backend_.usable()) return false;
  if (generation_ != backend_.generation()) {
    backend_.record_error(0, "the statement was prepared on a connection that has been lost since");
    return false;
  }
  std::vector<const char*> values(values_.size());
  for (size_t i = 0; i < values_.size(); ++i) values[i] = nulls_[i] ? nullptr : values_[i].c_str();
  result_.reset(PQexecPrepared(backend_.connection(), text_.name.c_str(), static_cast<int>(values.size()),
                               values.data(), nullptr, nullptr, 0));
  row_ = -1;
  if (!backend_.record(result_.get())) return false;
  if (text_.identity && PQntuples(result_.get()) > 0) {
    backend_.set_last_insert_id(std::atoll(PQgetvalue(result_.get(), 0, 0)));
  }
  return true;
}

// Run again with the values bound next; the outcome of this run was reported by step().
bool PostgresStatement::reset() {
  result_.reset();
  row_ = -1;
  return true;
}

int PostgresStatement::column_count() const { return PQnfields(text_.description.get()); }

int PostgresStatement::parameter_count() const { return static_cast<int>(values_.size()); }

bool PostgresStatement::on_row(int index) const {
  return result_ && row_ >= 0 && row_ < PQntuples(result_.get()) && index >= 0 && index < PQnfields(result_.get());
}

Value PostgresStatement::column(int index, Type as) const {
  if (!on_row(index) || PQgetisnull(result_.get(), row_, index)) return Value::null(as);
  std::string_view text(PQgetvalue(result_.get(), row_, index), PQgetlength(result_.get(), row_, index));
  return read_server_text(text, PQftype(result_.get(), index), as);
}

Value PostgresStatement::column_natural(int index) const {
  if (!on_row(index) || PQgetisnull(result_.get(), row_, index)) return Value::null(Type::String);
  std::string_view text(PQgetvalue(result_.get(), row_, index), PQgetlength(result_.get(), row_, index));
  return read_server_natural(text, PQftype(result_.get(), index));
}

std::string PostgresStatement::column_name(int index) const {
  const char* name = PQfname(text_.description.get(), index);
  return name ? name : "";
}

}  // namespace rt::sql
