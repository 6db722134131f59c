// The direct-issue window opened as the host opens it (see
// BillWindowFixture), with the user's usual moves over the demo data: search
// and load a stored bill, start a new issue, append a line and fill it. The
// demo user 0001 belongs to the head office and sees every region; the demo
// issues are 0000000001 (0101, 东区, approved), 0000000002 (0201, 西区) and
// 0000000003 (0102, 东区).
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "direct_issues/w_zemo.h"
#include "tests/support/bill_window_fixture.h"

namespace direct_issues_test {

using direct_issues::w_zemo;
using rt::sql::CommitWatch;
using test_support::column_texts;

class WZemoFixture : public test_support::BillWindowFixture<w_zemo> {
 protected:
  explicit WZemoFixture(host::DatabaseContents contents = host::DatabaseContents::Demo)
      : BillWindowFixture("w_zemo", contents) {}

  // 新增 with one empty line appended.
  w_zemo& new_issue() {
    w_zemo& w = open("");
    EXPECT_TRUE(user.click(w.cb_2));
    EXPECT_TRUE(user.cell_dblclick(w.dw_2, 0, ""));
    return w;
  }
  // A line appended and filled: material picked, quantity and price typed ("" types nothing).
  long add_line(w_zemo& w, const std::string& material, const std::string& qty, const std::string& dj = "") {
    EXPECT_TRUE(user.cell_dblclick(w.dw_2, 0, ""));
    long line = w.dw_2.rowcount();
    EXPECT_TRUE(user.cell_pick(w.dw_2, line, "cl_ck_clbh", material)) << material;
    if (!qty.empty()) {
      EXPECT_TRUE(user.cell_type(w.dw_2, line, "cl_ck_qty", qty));
    }
    if (!dj.empty()) {
      EXPECT_TRUE(user.cell_type(w.dw_2, line, "cl_ck_dj", dj));
    }
    return line;
  }
  void highlight(w_zemo& w, const std::string& lsh) {
    long row = row_of(w, lsh);
    ASSERT_GT(row, 0) << lsh << " is not listed";
    ASSERT_TRUE(user.cell_click(w.dw_1, row, "lsh"));
  }

  // The issue log texts of one bill number, oldest first, blank-separated.
  static std::string log_query(const std::string& lsh) {
    return "SELECT nr FROM OptLog WHERE nr LIKE '材料出库单编号：" + lsh + "%' ORDER BY id";
  }
  std::string log_of(const std::string& lsh) { return test_support::rows_text(db.sqlca(), log_query(lsh)); }
  long lines_of(const std::string& lsh) { return count("SELECT count(*) FROM cl_ck WHERE lsh = '" + lsh + "'"); }
};

}  // namespace direct_issues_test
