// The bill save that the bill windows share. One run is one click of 保存:
// accept the pending edits, take the header, check it, drop the lines that
// receive nothing, number a new bill, copy the header into every line, write
// the lines in one update, then COMMIT with "存盘成功！" or ROLLBACK with
// "存盘失败！". A window derives from it and supplies its own steps (which
// row is the header, what is checked, which line receives nothing, what the
// refresh shows, what runs after the commit); the skeleton keeps their order
// and ends the transaction. It owns nothing: the window is borrowed for the
// run, its bill list (dw_1) the header editor and its dw_2 the lines.
//
// A new bill is numbered under the write lock, and the number is confirmed
// unused just before the lines are written (a step after numbering may have
// committed and so given the lock up). A number given anew is given under the
// lock the confirmation holds, and what follows it stays in that write, so
// desks saving at once cannot take it from each other again. A numbering the
// database refuses, or one that finds every number it is given taken, ends
// the save like a failed update: ROLLBACK and "存盘失败！".
#pragma once

#include <optional>
#include <string>

#include "common/bill_number.h"
#include "common/bill_window.h"
#include "runtime/dw/datawindow.h"
#include "runtime/sql/transaction.h"
#include "runtime/sql/transaction_guard.h"
#include "runtime/value/value.h"

namespace common {

class BillSave {
 public:
  BillSave(BillWindow& window, const BillSequence& sequence);
  virtual ~BillSave() = default;
  BillSave(const BillSave&) = delete;
  BillSave& operator=(const BillSave&) = delete;

  // The result a step gave with end_with(); nullopt where the handler gives
  // its message.eventresult.
  std::optional<long> run();

 protected:
  // Takes the header from the header editor; false ends the save silently.
  virtual bool capture_header() = 0;
  // The window's checks; false ends the save after the step's own notice.
  virtual bool check() = 0;
  // The pruning rule: a line that is dropped before the bill is written.
  virtual bool receives_nothing(long line) const = 0;
  // Gives the window's current bill the new number.
  virtual void set_number(const std::string& number) { window_.lsh = number; }
  // Runs each time the new bill is given a number (the operation-log row of
  // some windows): once, or again when the number had to be given anew, then
  // `within_write`: inside the saving transaction, which must hold what it
  // writes. False (a write refused) fails the save.
  virtual bool after_numbering(bool /*within_write*/) { return true; }
  // The header fields into one line.
  virtual void copy_header(long line) = 0;
  // The last look at the lines before they are written.
  virtual void before_update() {}
  // The writes derived from the lines, in the saving transaction before its
  // COMMIT; false (one was refused) rolls the whole save back.
  virtual bool write_derived() { return true; }
  // What the window shows once the lines are committed.
  virtual void refresh() = 0;
  // What runs after the refresh, before "存盘成功！" (a log row).
  virtual void after_commit() {}

  // A result of the handler other than message.eventresult.
  void end_with(long result) { result_ = result; }
  BillWindow& window() const { return window_; }
  rt::sql::Transaction& sqlca() const { return window_.sqlca(); }
  bool is_new() const { return window_.is_new(); }
  // The window's current bill: the one saved, and named in the log when it fails.
  const rt::Value& current_bill() const { return window_.lsh; }

 private:
  // The numbers a new bill is given before the save gives up.
  static constexpr int kNumberingTries = 5;

  rt::dw::DataWindow& header_list() const { return window_.dw_1; }
  rt::dw::DataWindow& lines() const { return window_.dw_2; }
  // Pruning; false when no line is left (one empty line is appended then).
  bool prune();
  bool give_number();
  void copy_header_into_lines();
  // Writes the lines and commits: whether both succeeded.
  bool write();
  void succeed();
  std::optional<long> fail();

  BillWindow& window_;
  // From the numbering to the commit: a save ended early leaves nothing open.
  rt::sql::TransactionGuard guard_;
  const BillSequence& sequence_;
  std::optional<long> result_;
  std::string failure_;  // the reason the log gets when it is not the database's
};

}  // namespace common
