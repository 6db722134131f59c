/*
 * Holds the bound values as text, runs the prepared text on the first step and leaves the rows to
 * PostgresRows. Parameters start as null, so one that was not bound is sent as null. generation_
 * ties the statement to the connection its text was prepared on, and run_once refuses to run when
 * the two no longer match. reset() allows another run and keeps the values bound so far.
 */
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
      rows_(backend) {}

// The rows go first: the connection must be free to drop the text.
PostgresStatement::~PostgresStatement() {
  rows_.discard();
  backend_.release(sql_, text_, kept_, generation_);
}

bool PostgresStatement::bind(int index, const Value& v) {
  // Parameters count from 1, while the vectors count from 0.
  if (index < 1 || index > static_cast<int>(values_.size())) {
    backend_.record_error(0, "parameter " + std::to_string(index) + " is out of range");
    return false;
  }
  nulls_[index - 1] = !bound_text(v, values_[index - 1]);
  return true;
}

StepResult PostgresStatement::step() {
  if (!ran_) {
    // Set before the run, so that a step after a failure does not send the command again; reset()
    // clears it.
    ran_ = true;
    if (!run()) return StepResult::Error;
  }
  return rows_.next();
}

bool PostgresStatement::run() {
  // Read before the run, since losing the connection also ends the transaction.
  bool was_open = backend_.in_transaction();
  if (run_once()) return true;
  if (!backend_.reopened_after_loss(was_open) || !backend_.prepare_again(sql_, text_, kept_)) return false;
  // The text now belongs to the new connection; without this update run_once would reject the
  // second and last attempt.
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
  // A null pointer is how libpq takes SQL NULL; an empty string stays an empty text.
  for (size_t i = 0; i < values_.size(); ++i) values[i] = nulls_[i] ? nullptr : values_[i].c_str();
  int count = static_cast<int>(values.size());
  if (streams()) {
    if (!PQsendQueryPrepared(backend_.connection(), text_.name.c_str(), count, values.data(), nullptr, nullptr, 0))
      return backend_.record(nullptr);
    // libpq accepts this only straight after the send, before the first result is fetched.
    PQsetSingleRowMode(backend_.connection());
    return rows_.start_stream();
  }
  PGresult* result =
      PQexecPrepared(backend_.connection(), text_.name.c_str(), count, values.data(), nullptr, nullptr, 0);
  // Read before take_whole takes ownership of the result. An INSERT that returned no row leaves
  // the last identity unchanged.
  if (text_.identity && PQresultStatus(result) == PGRES_TUPLES_OK && PQntuples(result) > 0) {
    backend_.set_last_insert_id(std::atoll(PQgetvalue(result, 0, 0)));
  }
  return rows_.take_whole(result);
}

// A statement with columns of its own streams them; the identity an INSERT
// returns is read at once.
bool PostgresStatement::streams() const { return !text_.identity && PQnfields(text_.description.get()) > 0; }

// Run again with the values bound next; the outcome of this run was reported by step().
bool PostgresStatement::reset() {
  rows_.discard();
  ran_ = false;
  return true;
}

// Taken from the prepared description, so it is known before the first step.
int PostgresStatement::column_count() const { return PQnfields(text_.description.get()); }

int PostgresStatement::parameter_count() const { return static_cast<int>(values_.size()); }

unsigned int PostgresStatement::server_type(int index) const { return PQftype(text_.description.get(), index); }

Value PostgresStatement::column(int index, Type as) const {
  std::optional<std::string_view> text = rows_.cell(index);
  if (!text) return Value::null(as);
  if (as != Type::String) return read_server_text(*text, server_type(index), as);
  // The pools are made on the first string read, one for each column.
  if (read_texts_.size() <= static_cast<size_t>(index)) read_texts_.resize(column_count());
  std::optional<std::string> converted = converted_text(*text, server_type(index));
  return read_texts_[index].value_of(converted ? *converted : *text);
}

Value PostgresStatement::column_natural(int index) const {
  std::optional<std::string_view> text = rows_.cell(index);
  return text ? read_server_natural(*text, server_type(index)) : Value::null(Type::String);
}

std::string PostgresStatement::column_name(int index) const {
  const char* name = PQfname(text_.description.get(), index);
  return name ? name : "";
}

}  // namespace rt::sql
