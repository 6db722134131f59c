// The purchase-receipt window with a logged-in user, the order-line picker
// and the user's usual moves over the demo data: search and load a stored
// bill, start a new receipt and fill it from the picker, save. Tests assert
// on what the dialogs said, what the window shows and what the tables hold.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "purchase_receipts/w_clrk_xz.h"
#include "tests/purchase_receipts/w_clrk_fixture.h"

namespace purchase_receipts_test {

class WClrkBills : public WClrkFixture {
 protected:
  static constexpr const char* kUser = "0001";
  static constexpr const char* kFirm = "江南彩印有限公司";

  void SetUp() override {
    WClrkFixture::SetUp();
    app.register_window(getVtableInfo_w_clrk_xz());
    outside::gs_userid = kUser;
    outside::sys_user = "张伟";
    outside::gsmc = kFirm;
    app.on_event = [this](const std::string& where, long result) { results[where] = result; };
  }

  // The window in full editing with the stored bills listed.
  purchase_receipts::w_clrk& searched() {
    purchase_receipts::w_clrk& w = open("");
    EXPECT_TRUE(user.click(w.cb_1));
    return w;
  }

  // The list row of a bill; 0 when it is not listed.
  static long row_of(purchase_receipts::w_clrk& w, const std::string& lsh) {
    for (long row = 1; row <= w.dw_1.rowcount(); ++row) {
      if (w.dw_1.getitemstring(row, "lsh") == rt::Value(lsh)) return row;
    }
    return 0;
  }

  // Searches and clicks the bill's row: its lines are in the line grid.
  purchase_receipts::w_clrk& loaded(const std::string& lsh) {
    purchase_receipts::w_clrk& w = searched();
    long row = row_of(w, lsh);
    EXPECT_GT(row, 0) << lsh << " is not listed";
    EXPECT_TRUE(user.cell_click(w.dw_1, row, "lsh"));
    return w;
  }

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

  // What the dialogs said since the last call, "title / text" each.
  std::vector<std::string> told() {
    std::vector<std::string> out;
    for (const auto& d : dialogs.shown()) out.push_back(d.title + " / " + d.text);
    dialogs.clear();
    return out;
  }

  std::string text(const std::string& query) { return test_support::query_value(db.sqlca(), query).debug(); }
  // The stored lines that `where` picks, by order line: `fields` of each, blank-separated.
  std::string stored_lines(const std::string& where, const std::string& fields) {
    return text("SELECT group_concat(" + fields + ", ' ') FROM (SELECT * FROM cl_rk WHERE " + where +
                " ORDER BY sbillno_id)");
  }
  std::string cgd(long id, const char* column) {
    return text("SELECT " + std::string(column) + " FROM cgd WHERE id = " + std::to_string(id));
  }

  std::map<std::string, long> results;  // the last result of each handler, by its place
};

}  // namespace purchase_receipts_test
