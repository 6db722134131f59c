// The purchase-receipt window's steps of the shared material bill save: a line
// whose quantity and area are both 0 is dropped; the refresh makes the lines
// read-only and disables 删除 for a bill whose status is not "0"; the
// purchase orders' status is recomputed in the saving transaction, also for
// the order lines of the stored lines the save removes.
// One object serves one click; the window owns everything it touches.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/material_bill_save.h"
#include "runtime/value/value.h"

namespace purchase_receipts {

class w_clrk;

class PurchaseReceiptSave : public common::MaterialBillSave {
 public:
  explicit PurchaseReceiptSave(w_clrk& w);

 protected:
  bool receives_nothing(long line) const override;
  void before_update() override;
  void refresh() override;
  bool write_derived() override;

 private:
  void remember_order_line(const rt::Value& id);

  std::vector<rt::Value> removed_order_lines_;
};

}  // namespace purchase_receipts
