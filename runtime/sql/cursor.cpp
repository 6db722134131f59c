/*
 * Runs one query through a transaction and hands out a row per fetch between open and close,
 * reporting each outcome through that transaction.
 */
#include "runtime/sql/transaction.h"

namespace rt::sql {

Cursor::Cursor(Transaction& tx, std::string sql, std::vector<Value> params)
    : tx_(tx), sql_(std::move(sql)), params_(std::move(params)) {}

Cursor::~Cursor() = default;

long Cursor::open() {
  at_end_ = false;
  stmt_ = tx_.start(sql_, params_);
  return stmt_ ? tx_.succeed() : tx_.sqlresult;
}

long Cursor::fetch(std::vector<Value*> into) {
  if (!stmt_) return tx_.fail("cursor is not open");
  // Further fetches answer 100 again without stepping the finished statement, until open clears
  // the flag.
  if (at_end_) return tx_.succeed(100);
  switch (stmt_->step()) {
    case StepResult::Done:
      return at_end_ = true, tx_.succeed(100);
    case StepResult::Error:
      tx_.statement_ = sql_;  // other statements may have run since the cursor opened
      return tx_.fail();
    case StepResult::Row:
      break;
  }
  std::vector<Value> row;
  if (!tx_.read_row(*stmt_, into, row)) return tx_.sqlresult;
  // Assigned only once read_row has succeeded, so a failure returns before this loop.
  for (size_t i = 0; i < into.size(); ++i) *into[i] = std::move(row[i]);
  return tx_.succeed();
}

long Cursor::close() {
  stmt_.reset();
  return tx_.succeed();
}

}  // namespace rt::sql
