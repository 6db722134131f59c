// The one way a write ends: a guard over `sqlca` for the span of one write
// (a bill's lines, an approval, a log row, the database's creation). It opens
// nothing itself (the first write does, as always); it sends COMMIT when
// told, and ROLLBACK when told or when it goes out of scope with work still
// open, so an early return, a refused COMMIT or a failed call leaves no
// write pending. That last ROLLBACK keeps sqlca's result and error text,
// which still belong to the statement that failed. The transaction is
// borrowed and outlives the guard.
#pragma once

#include "runtime/sql/transaction.h"

namespace rt::sql {

class TransactionGuard {
 public:
  explicit TransactionGuard(Transaction& tx) : tx_(tx) {}
  ~TransactionGuard();
  TransactionGuard(const TransactionGuard&) = delete;
  TransactionGuard& operator=(const TransactionGuard&) = delete;

  // COMMIT: sqlresult, 0 when it went through (only then is the work kept).
  long commit() { return tx_.commit(); }
  long rollback() { return tx_.rollback(); }

 private:
  Transaction& tx_;
};

}  // namespace rt::sql
