// The direct-receipt delete: the highlighted bill becomes the current one
// before the question; a confirmed delete removes its lines whatever its
// settlement or approval, takes its row out of the list and logs 删除; a
// declined or failed delete logs nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/direct_receipts/w_clrkyb_fixture.h"

namespace direct_receipts_test {
namespace {

const std::vector<std::string> kQuestion = {"系统提示 / 是否确认删除此条记录"};

class WClrkybDelete : public WClrkybFixture {};

TEST_F(WClrkybDelete, TheSecondAnswerKeepsTheBillYetMakesItTheCurrentOne) {
  w_clrkyb& w = loaded("0000000004");
  ASSERT_TRUE(user.cell_click(w.dw_1, row_of(w, "0000000002"), "gys"));
  w.lsh = "0000000004";  // the list's highlight and the current bill part ways
  dialogs.queue_answer(2);
  ASSERT_TRUE(user.click(w.cb_3));
  EXPECT_EQ(told(), kQuestion);
  EXPECT_EQ(w.lsh, rt::Value("0000000002"));
  EXPECT_EQ(count("SELECT count(*) FROM cl_rk WHERE lsh = '0000000002'"), 2);
  EXPECT_TRUE(logged().empty());
}

TEST_F(WClrkybDelete, ASettledApprovedBillIsDeletedListedNoMoreAndLogged) {
  w_clrkyb& w = loaded("0000000006");              // status 2, approved
  ASSERT_TRUE(user.cell_dblclick(w.dw_2, 0, ""));  // an appended line, never stored
  long listed = w.dw_1.rowcount();
  dialogs.queue_answer(1);
  ASSERT_TRUE(user.click(w.cb_3));
  EXPECT_EQ(told(), (std::vector<std::string>{kQuestion[0], "信息提示 / 存盘成功！"}));
  EXPECT_EQ(count("SELECT count(*) FROM cl_rk WHERE lsh = '0000000006'"), 0);
  EXPECT_EQ(w.dw_1.rowcount(), listed - 1);
  EXPECT_EQ(row_of(w, "0000000006"), 0);
  EXPECT_EQ(w.dw_2.rowcount(), 0);
  EXPECT_EQ(w.lsh, rt::Value("0000000006")) << "until a search or a click changes it";
  EXPECT_EQ(logged(), std::vector<std::string>{log_text("0000000006", "删除")});
  EXPECT_EQ(test_support::rows_text(db.sqlca(), "SELECT actname, logid, begtime FROM OptLog ORDER BY id DESC LIMIT 1"),
            "张伟|0001|2026-03-16 09:30:00");
}

TEST_F(WClrkybDelete, WithoutAHighlightedBillNothingIsAsked) {
  w_clrkyb& w = loaded("0000000004");
  w.dw_1.selectrow(0, false);
  ASSERT_TRUE(user.click(w.cb_3));
  EXPECT_TRUE(told().empty());
  EXPECT_EQ(w.dw_2.rowcount(), 2);
}

TEST_F(WClrkybDelete, AFailedDeleteKeepsTheBillListedAndLogsNothing) {
  refuse("keep_lines", "BEFORE DELETE ON cl_rk", "locked");
  w_clrkyb& w = loaded("0000000004");
  dialogs.queue_answer(1);
  ASSERT_TRUE(user.click(w.cb_3));
  EXPECT_EQ(told(), (std::vector<std::string>{kQuestion[0], "出错提示 / 存盘失败！"}));
  EXPECT_EQ(count("SELECT count(*) FROM cl_rk WHERE lsh = '0000000004'"), 2);
  EXPECT_GT(row_of(w, "0000000004"), 0);
  EXPECT_EQ(w.dw_2.deletedcount(), 2) << "the deletions stay pending";
  EXPECT_TRUE(logged().empty());
  EXPECT_FALSE(db.sqlca().in_write());

  allow("keep_lines", "cl_rk");
  dialogs.queue_answer(1);
  ASSERT_TRUE(user.click(w.cb_3));
  EXPECT_EQ(told(), (std::vector<std::string>{kQuestion[0], "信息提示 / 存盘成功！"}));
  EXPECT_EQ(count("SELECT count(*) FROM cl_rk WHERE lsh = '0000000004'"), 0);
  EXPECT_EQ(logged(), std::vector<std::string>{log_text("0000000004", "删除")});
}

}  // namespace
}  // namespace direct_receipts_test
