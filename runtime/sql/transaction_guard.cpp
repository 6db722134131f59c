/*
 * Rolls back a write still open when the guard's scope ends, then restores the result fields that
 * rollback() overwrites.
 */
#include "runtime/sql/transaction_guard.h"

#include <string>
#include <utility>

namespace rt::sql {

TransactionGuard::~TransactionGuard() {
  if (!tx_.in_write()) return;
  long sqlresult = tx_.sqlresult, sqldbcode = tx_.sqldbcode;
  std::string sqlerrtext = std::move(tx_.sqlerrtext);
  tx_.rollback();
  tx_.sqlresult = sqlresult;
  tx_.sqldbcode = sqldbcode;
  tx_.sqlerrtext = std::move(sqlerrtext);
}

}  // namespace rt::sql
