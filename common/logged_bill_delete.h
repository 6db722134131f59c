// The bill delete of the windows that keep an operation log (direct receipts,
// direct issues): the highlighted bill becomes the current one before the
// question, so it stays current when the user declines; after the commit
// its row leaves the bill list and its 删除 row is logged, in the order the
// window gives (the issues log while the bill is still listed). An empty line grid
// deletes nothing and still ends that way. One object serves one click; the
// window owns everything it touches.
#pragma once

#include "common/bill_delete.h"
#include "common/bill_window.h"
#include "common/operation_log.h"

namespace common {

class LoggedBillDelete : public BillDelete {
 public:
  enum class Logged { after_the_row_leaves, before_the_row_leaves };

  LoggedBillDelete(BillWindow& w, const OperationLog& log, Logged when = Logged::after_the_row_leaves)
      : BillDelete(w), log_(log), when_(when) {}

 protected:
  void before_question(long bill_row) override;
  void after_commit(long bill_row) override;

 private:
  const OperationLog& log_;
  Logged when_;
};

}  // namespace common
