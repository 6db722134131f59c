// The issue window's steps of the shared bill delete: the highlighted bill
// becomes the current bill before the question; after the commit the delete
// is logged, then the bill's row leaves the bill list. An empty line grid
// deletes nothing and still ends that way. One object serves one click; the
// window owns everything it touches.
#pragma once

#include "common/bill_delete.h"

namespace direct_issues {

class w_zemo;

class IssueDelete : public common::BillDelete {
 public:
  explicit IssueDelete(w_zemo& w);

 protected:
  void before_question(long bill_row) override;
  void after_commit(long bill_row) override;

 private:
  w_zemo& w_;
};

}  // namespace direct_issues
