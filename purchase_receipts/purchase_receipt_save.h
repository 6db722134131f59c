// The purchase-receipt window's steps of the shared bill save: the header is
// row 1 of the bill list for a new bill and the highlighted row otherwise;
// supplier and date are checked; a line whose quantity and area are both 0
// is dropped; number, supplier, date and the saving user go into every
// line; the refresh makes the lines read-only and disables 删除 for a bill
// whose status is not "0"; the purchase orders' status is recomputed in the
// saving transaction, also for the order lines of the stored lines the save
// removes.
// One object serves one click; the window owns everything it touches.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/bill_save.h"
#include "runtime/value/value.h"

namespace purchase_receipts {

class w_clrk;

class PurchaseReceiptSave : public common::BillSave {
 public:
  explicit PurchaseReceiptSave(w_clrk& w);

 protected:
  bool capture_header() override;
  bool check() override;
  bool receives_nothing(long line) const override;
  bool is_new() const override;
  void set_number(const std::string& number) override;
  void copy_header(long line) override;
  void before_update() override;
  void refresh() override;
  bool write_derived() override;

 private:
  void take_header(long row);
  void refuse_supplier();
  void remember_order_line(const rt::Value& id);

  w_clrk& w_;
  long header_row_ = 0;
  rt::Value gys_;
  rt::Value rkrq_ = rt::Value::null(rt::Type::DateTime);
  std::vector<rt::Value> removed_order_lines_;
};

}  // namespace purchase_receipts
