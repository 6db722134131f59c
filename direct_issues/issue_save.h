// The issue window's steps of the shared bill save: the header is row 1 of
// the bill list for a new bill and the highlighted row otherwise; only the
// issue date is checked; a line of quantity 0 is dropped; a new bill's
// number is logged as 新增 at once, before its lines are written; number,
// supplier, date and the saving user go into every line; after the commit
// the header row shows number and registrar, the lines are read again and
// the save is logged as 修改. One object serves one click; the window owns
// everything it touches.
#pragma once

#include <string>

#include "common/bill_save.h"
#include "runtime/value/value.h"

namespace direct_issues {

class w_zemo;

class IssueSave : public common::BillSave {
 public:
  explicit IssueSave(w_zemo& w);

 protected:
  bool capture_header() override;
  bool check() override;
  bool receives_nothing(long line) const override;
  bool is_new() const override;
  const rt::Value& current_bill() const override;
  void set_number(const std::string& number) override;
  void after_numbering() override;
  void copy_header(long line) override;
  void refresh() override;
  void after_commit() override;

 private:
  void take_header(long row);

  w_zemo& w_;
  long header_row_ = 0;
  rt::Value gys_;
  rt::Value rkrq_ = rt::Value::null(rt::Type::DateTime);
};

}  // namespace direct_issues
