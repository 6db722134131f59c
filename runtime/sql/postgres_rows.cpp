/*
 * Serves a statement's rows from a whole result, from the streamed row last received, or from a
 * queue of rows copied ahead. start_stream already fetches the first outcome, so next() hands that
 * out before it asks for more. buffer_rest moves the remainder of a stream into the queue, and an
 * error met there waits until the queue has been read.
 */
#include "runtime/sql/postgres_rows.h"

#include <libpq-fe.h>

#include "runtime/sql/postgres_backend.h"

namespace rt::sql {

bool PostgresRows::take_whole(pg_result* result) {
  discard();
  source_ = Source::Whole;
  result_ = Result(result, PQclear);
  return backend_.record(result);
}

bool PostgresRows::start_stream() {
  discard();
  source_ = Source::Stream;
  streaming_ = true;
  backend_.stream_started(this);
  std::optional<StepResult> first = receive();
  pending_ = first.has_value();
  return pending_;
}

StepResult PostgresRows::next() {
  if (source_ == Source::Whole) {
    int rows = PQntuples(result_.get());
    // With 2 rows, row_ goes -1, 0, 1, 2 and then stays at 2, so further calls keep answering Done
    // and cell() finds no row.
    row_ = row_ < rows ? row_ + 1 : rows;
    return row_ < rows ? StepResult::Row : StepResult::Done;
  }
  if (pending_) {
    pending_ = false;
    return result_ ? StepResult::Row : StepResult::Done;
  }
  result_.reset();
  on_kept_row_ = !kept_.empty();
  if (on_kept_row_) {
    kept_row_ = std::move(kept_.front());
    kept_.pop_front();
    return StepResult::Row;
  }
  if (streaming_) return receive().value_or(StepResult::Error);
  // Once the kept error has been reported and cleared, later calls answer Done.
  if (!failed_) return StepResult::Done;
  backend_.record_error(failed_->code, failed_->text);
  failed_.reset();
  return StepResult::Error;
}

std::optional<StepResult> PostgresRows::receive() {
  bool ended_ok = true;
  result_ = next_row(ended_ok);
  if (result_) return StepResult::Row;
  return ended_ok ? std::optional(StepResult::Done) : std::nullopt;
}

PostgresRows::Result PostgresRows::next_row(bool& ended_ok) {
  Result r(PQgetResult(backend_.connection()), PQclear);
  // Anything but a single-row result ends the stream: the empty result that follows the last row,
  // or an error.
  if (r && PQresultStatus(r.get()) == PGRES_SINGLE_TUPLE) return r;
  finish_stream();
  ended_ok = backend_.record(r.get());
  return Result(nullptr, PQclear);
}

std::optional<std::string_view> PostgresRows::cell(int column) const {
  if (on_kept_row_) {
    if (column < 0 || column >= static_cast<int>(kept_row_.size()) || !kept_row_[column]) return std::nullopt;
    return std::string_view(*kept_row_[column]);
  }
  // In single-row mode each result holds one row, so its index is 0.
  int row = source_ == Source::Whole ? row_ : 0;
  pg_result* r = result_.get();
  if (!r || row < 0 || row >= PQntuples(r) || column < 0 || column >= PQnfields(r) || PQgetisnull(r, row, column))
    return std::nullopt;
  return std::string_view(PQgetvalue(r, row, column), PQgetlength(r, row, column));
}

void PostgresRows::buffer_rest() {
  while (streaming_) {
    bool ended_ok = true;
    if (Result r = next_row(ended_ok)) {
      // result_ is left alone, so the row the caller stands on stays readable while the rest is
      // copied.
      kept_.push_back(copied(r.get()));
    } else if (!ended_ok) {
      failed_ = backend_.last_error();
    }
  }
}

void PostgresRows::discard() {
  bool ended_ok = true;  // the end is recorded for the transaction's state, whatever it was
  while (streaming_) next_row(ended_ok);
  source_ = Source::None;
  result_.reset();
  row_ = -1;
  pending_ = on_kept_row_ = false;
  kept_.clear();
  failed_.reset();
}

// The connection is ready again, and tells the transaction's state, only
// once libpq has given its last result.
void PostgresRows::finish_stream() {
  while (pg_result* extra = PQgetResult(backend_.connection())) PQclear(extra);
  streaming_ = false;
  backend_.stream_ended(this);
}

PostgresRows::Row PostgresRows::copied(pg_result* row) {
  Row out(PQnfields(row));
  for (int c = 0; c < PQnfields(row); ++c) {
    if (!PQgetisnull(row, 0, c)) out[c].emplace(PQgetvalue(row, 0, c), PQgetlength(row, 0, c));
  }
  return out;
}

}  // namespace rt::sql
