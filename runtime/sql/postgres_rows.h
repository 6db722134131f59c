// The rows of one run of a PostgreSQL statement, as the statement steps
// through them. A result with columns is read row by row as the server sends
// it (libpq's single-row mode), so that a long retrieve never holds the
// whole result beside the engine's copy of it. While rows are still coming,
// the connection can take no other command: the backend asks the rows to
// keep the rest (buffer_rest) before it sends one, so that a cursor loop
// that runs other statements between its fetches still reads every row, as
// the server's snapshot gave them. A statement without columns, or one whose
// identity is read back at once, is run whole. Owned by its statement; the
// backend that runs it must outlive it.
#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/sql/backend.h"

struct pg_result;

namespace rt::sql {

class PostgresBackend;

class PostgresRows {
 public:
  explicit PostgresRows(PostgresBackend& backend) : backend_(backend) {}
  ~PostgresRows() { discard(); }
  PostgresRows(const PostgresRows&) = delete;
  PostgresRows& operator=(const PostgresRows&) = delete;

  // The whole result of a command run at once; false when it failed.
  bool take_whole(pg_result* result);
  // After a query was sent in single-row mode: reads up to its first row;
  // false when the query failed before any row.
  bool start_stream();
  // Moves to the next row; Done past the last, Error when the server failed
  // the query on its way.
  StepResult next();
  // The current row's cell, nullopt for SQL NULL or when not on a row.
  std::optional<std::string_view> cell(int column) const;
  // The rows the server has still to send, kept here; the connection is then free.
  void buffer_rest();
  // Forgets every row, reading to the end of a stream still coming.
  void discard();

 private:
  enum class Source { None, Whole, Stream };
  using Row = std::vector<std::optional<std::string>>;
  using Result = std::unique_ptr<pg_result, void (*)(pg_result*)>;

  // The next result of the stream: a row, or the end (recorded); nullopt for an error.
  std::optional<StepResult> receive();
  // The stream's next row; null once the stream has ended and its outcome is
  // recorded, `ended_ok` then false when the server failed the query.
  Result next_row(bool& ended_ok);
  void finish_stream();
  static Row copied(pg_result* row);

  PostgresBackend& backend_;
  Source source_ = Source::None;
  Result result_{nullptr, nullptr};  // the whole result, or the current streamed row
  int row_ = -1;                     // in a whole result
  bool streaming_ = false;           // the server is still sending
  bool pending_ = false;             // the stream's first outcome, not yet stepped to
  std::deque<Row> kept_;             // rows read ahead for the connection's sake
  Row kept_row_;
  bool on_kept_row_ = false;
  std::optional<DbError> failed_;  // how the stream ended, when it failed after its rows
};

}  // namespace rt::sql
