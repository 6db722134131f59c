// The bill delete that the bill windows share. One run is one click of 删除:
// the highlighted row of the bill list names the bill; after the question
// "是否确认删除此条记录" (second button preselected) the lines are removed
// from the line DataWindow and the removal is written in one update, then
// COMMIT with "存盘成功！" or ROLLBACK with "存盘失败！". A window derives from
// it for its differences (what it does before the question, which lines go,
// what the removal derives in the same transaction, what follows the
// commit: the list row removed, an operation-log row). It checks neither
// approval nor settlement. It owns nothing: the window is borrowed for the
// run, its dw_1 the bill list and its dw_2 the lines.
#pragma once

#include "common/bill_window.h"
#include "runtime/dw/datawindow.h"
#include "runtime/sql/transaction.h"

namespace common {

class BillDelete {
 public:
  explicit BillDelete(BillWindow& window) : window_(window) {}
  virtual ~BillDelete() = default;
  BillDelete(const BillDelete&) = delete;
  BillDelete& operator=(const BillDelete&) = delete;

  void run();

 protected:
  // Runs once a bill row is highlighted, before the question.
  virtual void before_question(long /*bill_row*/) {}
  // Every line of the line DataWindow; stored ones become pending deletions.
  virtual void remove_lines();
  // The writes derived from the removal, in the deleting transaction before
  // its COMMIT; false (one was refused) rolls the whole delete back.
  virtual bool write_derived() { return true; }
  // What follows the commit, before "存盘成功！": the bill's row leaves the list.
  virtual void after_commit(long bill_row);

  BillWindow& window() const { return window_; }
  rt::dw::DataWindow& bill_list() const { return window_.dw_1; }
  rt::dw::DataWindow& lines() const { return window_.dw_2; }
  rt::sql::Transaction& sqlca() const { return window_.sqlca(); }

 private:
  bool confirmed() const;

  BillWindow& window_;
};

}  // namespace common
