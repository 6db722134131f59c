// The purchase-receipt delete: the question, the lines gone from cl_rk and
// the bill's row from the list, every purchase order recomputed; a refused
// delete keeps its pending deletions; a refused recompute is reported.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/purchase_receipts/w_clrk_bills_fixture.h"

namespace purchase_receipts_test {
namespace {

using purchase_receipts::w_clrk;

const std::string kQuestion = "系统提示 / 是否确认删除此条记录";

class WClrkDelete : public WClrkBills {};

TEST_F(WClrkDelete, TheSecondAnswerChangesNothing) {
  w_clrk& w = loaded("0000000001");
  dialogs.queue_answer(2);
  ASSERT_TRUE(user.click(w.cb_3));
  EXPECT_EQ(told(), std::vector<std::string>{kQuestion});
  EXPECT_EQ(w.dw_2.rowcount(), 1);
  EXPECT_GT(row_of(w, "0000000001"), 0);
  EXPECT_EQ(count("SELECT count(*) FROM cl_rk WHERE lsh = '0000000001'"), 1);
}

TEST_F(WClrkDelete, TheFirstAnswerDeletesTheBillAndReopensItsOrder) {
  w_clrk& w = loaded("0000000001");           // approved, and the only receipt of its order
  sql("UPDATE cgd SET zt = 1 WHERE id = 7");  // another bill's order line, in a stale state
  long listed = w.dw_1.rowcount();
  dialogs.queue_answer(1);
  ASSERT_TRUE(user.click(w.cb_3));
  EXPECT_EQ(told(), (std::vector<std::string>{kQuestion, "信息提示 / 存盘成功！"}));
  EXPECT_EQ(count("SELECT count(*) FROM cl_rk WHERE lsh = '0000000001'"), 0);
  EXPECT_EQ(w.dw_1.rowcount(), listed - 1);
  EXPECT_EQ(row_of(w, "0000000001"), 0);
  EXPECT_EQ(w.dw_1.getselectedrow(0), 0);
  EXPECT_EQ(w.dw_2.rowcount(), 0);
  EXPECT_EQ(w.lsh.debug(), "0000000001") << "the deleted bill stays the current one";
  EXPECT_EQ(cgd(1, "zt"), "0");
  EXPECT_EQ(cgd(1, "ddzt"), "新订单");
  EXPECT_EQ(cgd(7, "zt"), "0") << "the delete form recomputes every order line";
}

TEST_F(WClrkDelete, WithoutAHighlightedBillNothingIsAsked) {
  w_clrk& w = searched();
  ASSERT_TRUE(user.click(w.cb_3));
  EXPECT_TRUE(told().empty());
  EXPECT_EQ(count("SELECT count(*) FROM cl_rk"), 10);
}

TEST_F(WClrkDelete, AFailedDeleteKeepsTheBillAndItsPendingDeletions) {
  refuse("keep_lines", "BEFORE DELETE ON cl_rk", "lines are locked");
  w_clrk& w = loaded("0000000003");
  sql("UPDATE cgd SET zt = 1 WHERE id = 7");  // a stale state the upkeep would set right
  dialogs.queue_answer(1);
  ASSERT_TRUE(user.click(w.cb_3));
  EXPECT_EQ(told(), (std::vector<std::string>{kQuestion, "出错提示 / 存盘失败！"}));
  EXPECT_EQ(count("SELECT count(*) FROM cl_rk WHERE lsh = '0000000003'"), 3);
  EXPECT_GT(row_of(w, "0000000003"), 0);
  EXPECT_EQ(w.dw_2.rowcount(), 0);
  EXPECT_EQ(w.dw_2.deletedcount(), 3);
  EXPECT_EQ(cgd(7, "zt"), "1") << "no upkeep after a failed delete";
  EXPECT_FALSE(db.sqlca().in_write());

  // The row is still highlighted: a second 删除 sends the same deletions.
  allow("keep_lines", "cl_rk");
  dialogs.queue_answer(1);
  ASSERT_TRUE(user.click(w.cb_3));
  EXPECT_EQ(told(), (std::vector<std::string>{kQuestion, "信息提示 / 存盘成功！"}));
  EXPECT_EQ(count("SELECT count(*) FROM cl_rk WHERE lsh = '0000000003'"), 0);
  EXPECT_EQ(row_of(w, "0000000003"), 0);
  EXPECT_EQ(cgd(7, "zt"), "0");
}

TEST_F(WClrkDelete, ARefusedCommitKeepsThePendingDeletionsForTheNextDelete) {
  rt::sql::FaultyBackend& faults = faulty_connection();
  w_clrk& w = loaded("0000000003");
  faults.fail_commit();
  dialogs.queue_answer(1);
  ASSERT_TRUE(user.click(w.cb_3));
  EXPECT_EQ(told(), (std::vector<std::string>{kQuestion, "出错提示 / 存盘失败！"}));
  EXPECT_EQ(count("SELECT count(*) FROM cl_rk WHERE lsh = '0000000003'"), 3);
  EXPECT_GT(row_of(w, "0000000003"), 0);
  EXPECT_EQ(w.dw_2.deletedcount(), 3);

  dialogs.queue_answer(1);
  ASSERT_TRUE(user.click(w.cb_3));
  EXPECT_EQ(told(), (std::vector<std::string>{kQuestion, "信息提示 / 存盘成功！"}));
  EXPECT_EQ(count("SELECT count(*) FROM cl_rk WHERE lsh = '0000000003'"), 0);
  EXPECT_EQ(row_of(w, "0000000003"), 0);
}

// The lines and the order states they give are stored together or not at all.
TEST_F(WClrkDelete, AnUpkeepStatementTheDatabaseRefusesRollsTheDeleteBack) {
  refuse("line_state_locked", "BEFORE UPDATE OF zt ON cgd", "line states are locked");
  std::string states = test_support::rows_text(db.sqlca(), "SELECT zt, ddzt FROM cgd ORDER BY id", "");
  w_clrk& w = loaded("0000000001");
  dialogs.queue_answer(1);
  ASSERT_TRUE(user.click(w.cb_3));
  EXPECT_EQ(told(), (std::vector<std::string>{kQuestion, "出错提示 / 存盘失败！"}));
  EXPECT_GT(count("SELECT count(*) FROM cl_rk WHERE lsh = '0000000001'"), 0) << "the lines are still stored";
  EXPECT_EQ(test_support::rows_text(db.sqlca(), "SELECT zt, ddzt FROM cgd ORDER BY id", ""), states);
  EXPECT_GT(row_of(w, "0000000001"), 0);
  ASSERT_EQ(app.runtime_errors().size(), 1u);
  EXPECT_EQ(app.runtime_errors()[0].where, "w_clrk.cb_3.clicked");
  EXPECT_NE(app.runtime_errors()[0].what.find("line states are locked"), std::string::npos);
  EXPECT_FALSE(db.sqlca().in_write());
}

}  // namespace
}  // namespace purchase_receipts_test
