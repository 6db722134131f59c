// The steps of the bill save that the two receipt windows share, whose bills
// are lines of cl_rk under one header: the header row is row 1 of the bill
// list for a new bill and the highlighted row otherwise (its bill becomes
// the current one); the supplier must be given and held by exactly one
// supplier row, and the date given; number, supplier, date and the saving
// user go into every line; the refresh shows the saved bill's number and
// registrar in its header row, leaves the new state and reads the lines
// again. A window derives for its pruning rule and whatever else its save
// does. One object serves one click; the window owns everything it touches.
#pragma once

#include <string>

#include "common/bill_number.h"
#include "common/bill_save.h"
#include "common/bill_window.h"
#include "runtime/value/value.h"

namespace common {

class ReceiptSave : public BillSave {
 public:
  // `supplier_count` is the window's own wording, bound to :gys; `sequence`
  // is cl_rk, with the window's wording of the highest number.
  ReceiptSave(BillWindow& w, const char* supplier_count, const BillSequence& sequence);

 protected:
  bool capture_header() override;
  bool check() override;
  bool is_new() const override;
  void set_number(const std::string& number) override;
  void copy_header(long line) override;
  void refresh() override;

  BillWindow& view() const { return w_; }
  const rt::Value& current_bill() const override { return w_.lsh; }

 private:
  void take_header(long row);
  void refuse_supplier();

  BillWindow& w_;
  const char* supplier_count_;
  long header_row_ = 0;
  rt::Value gys_;
  rt::Value rkrq_ = rt::Value::null(rt::Type::DateTime);
};

}  // namespace common
