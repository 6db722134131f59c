// The purchase-receipt window with a logged-in user, the order-line picker
// and the user's usual moves over the demo data: search and load a stored
// bill, start a new receipt and fill it from the picker, save. Tests assert
// on what the dialogs said, what the window shows and what the tables hold.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "purchase_receipts/w_clrk_xz.h"
#include "tests/purchase_receipts/w_clrk_fixture.h"

namespace purchase_receipts_test {

class WClrkBills : public WClrkFixture {
 protected:
  // 新增 with the supplier chosen in the header row.
  purchase_receipts::w_clrk& new_receipt(const std::string& supplier) {
    purchase_receipts::w_clrk& w = open("");
    EXPECT_TRUE(user.click(w.cb_2));
    EXPECT_TRUE(user.cell_pick(w.dw_1, 1, "gys", supplier)) << supplier;
    return w;
  }

  // Double-clicks the line grid, ticks these order lines in the picker and confirms.
  void pick(purchase_receipts::w_clrk& w, const std::vector<long>& order_lines) {
    ASSERT_TRUE(user.cell_dblclick(w.dw_2, 0, ""));
    auto* picker = dynamic_cast<purchase_receipts::w_clrk_xz*>(app.find_open("w_clrk_xz"));
    ASSERT_NE(picker, nullptr) << "the picker did not open";
    for (long id : order_lines) {
      long row = 0;
      for (long r = 1; r <= picker->dw_1.rowcount() && row == 0; ++r) {
        if (picker->dw_1.getitemdecimal(r, "id") == rt::Value(id)) row = r;
      }
      ASSERT_GT(row, 0) << "order line " << id << " is not offered";
      ASSERT_TRUE(user.cell_tick(picker->dw_1, row, "xz"));
    }
    ASSERT_TRUE(user.click(picker->cb_1));
  }

  // The line of the grid that receives this order line; 0 when none does.
  static long line_of(purchase_receipts::w_clrk& w, long order_line) {
    for (long line = 1; line <= w.dw_2.rowcount(); ++line) {
      if (w.dw_2.getitemdecimal(line, "cl_rk_sbillno_id") == rt::Value(order_line)) return line;
    }
    return 0;
  }

  void receive(purchase_receipts::w_clrk& w, long order_line, const std::string& qty) {
    long line = line_of(w, order_line);
    ASSERT_GT(line, 0) << "no line receives order line " << order_line;
    ASSERT_TRUE(user.cell_type(w.dw_2, line, "cl_rk_qty", qty));
  }

  // The stored lines that `where` picks, by order line: `fields` of each
  // joined by ":", the lines blank-separated.
  std::string stored_lines(const std::string& where, const std::string& fields) {
    return test_support::rows_text(db.sqlca(),
                                   "SELECT " + fields + " FROM cl_rk WHERE " + where + " ORDER BY sbillno_id", ":");
  }
  std::string cgd(long id, const char* column) {
    return text("SELECT " + std::string(column) + " FROM cgd WHERE id = " + std::to_string(id));
  }
};

}  // namespace purchase_receipts_test
