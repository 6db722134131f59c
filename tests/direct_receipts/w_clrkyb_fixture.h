// The direct-receipt window opened as the host opens it (see
// BillWindowFixture), with the user's usual moves over the demo data: search
// and load a stored bill, start a new receipt and enter its lines by hand.
// Tests assert on what the dialogs said, what the window shows and what the
// tables hold, the operation log included.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "direct_receipts/w_clrkyb.h"
#include "tests/support/bill_window_fixture.h"

namespace direct_receipts_test {

using direct_receipts::w_clrkyb;
using test_support::column_texts;

class WClrkybFixture : public test_support::BillWindowFixture<w_clrkyb> {
 protected:
  explicit WClrkybFixture(host::DatabaseContents contents = host::DatabaseContents::Demo)
      : BillWindowFixture("w_clrkyb", contents) {}

  void SetUp() override {
    BillWindowFixture::SetUp();
    log_mark_ = count("SELECT coalesce(max(id), 0) FROM OptLog");
  }

  // 新增 with the supplier chosen in the header row.
  w_clrkyb& new_receipt(const std::string& supplier) {
    w_clrkyb& w = open("");
    EXPECT_TRUE(user.click(w.cb_2));
    EXPECT_TRUE(user.cell_pick(w.dw_1, 1, "gys", supplier)) << supplier;
    return w;
  }

  // A double click appends a line; its material is picked, its quantity and
  // price typed (an empty text types nothing). The line's number.
  long add_line(w_clrkyb& w, const std::string& material, const std::string& qty, const std::string& price = "") {
    EXPECT_TRUE(user.cell_dblclick(w.dw_2, 0, ""));
    long line = w.dw_2.rowcount();
    EXPECT_TRUE(user.cell_pick(w.dw_2, line, "cl_rk_clbh", material)) << material;
    if (!qty.empty()) {
      EXPECT_TRUE(user.cell_type(w.dw_2, line, "cl_rk_qty", qty));
    }
    if (!price.empty()) {
      EXPECT_TRUE(user.cell_type(w.dw_2, line, "cl_rk_dj", price));
    }
    return line;
  }

  // The operation-log texts written since the test began, oldest first.
  std::vector<std::string> logged() {
    rt::sql::Query rows =
        db.sqlca().query("SELECT nr FROM OptLog WHERE id > :mark ORDER BY id", {rt::Value(log_mark_)});
    std::vector<std::string> texts;
    EXPECT_TRUE(rows.ok()) << db.sqlca().sqlerrtext;
    while (rows.ok() && rows.next() == rt::sql::StepResult::Row) texts.push_back(rows.get(0, rt::Type::String).debug());
    return texts;
  }

  // "材料入库单编号：<number>材料入库单<action>。"
  static std::string log_text(const std::string& number, const char* action) {
    return "材料入库单编号：" + number + "材料入库单" + action + "。";
  }

  // The stored lines of a bill, ordered by id: the `columns` of each joined
  // by "|" ("null" for a null), the lines blank-separated.
  std::string stored_lines(const std::string& lsh, const std::string& columns) {
    return test_support::rows_text(db.sqlca(),
                                   "SELECT " + columns + " FROM cl_rk WHERE lsh = '" + lsh + "' ORDER BY id");
  }

 private:
  long log_mark_ = 0;
};

}  // namespace direct_receipts_test
