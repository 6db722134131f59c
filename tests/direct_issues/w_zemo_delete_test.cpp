// 新增 and 取消, and the issue delete: the question, the stored lines gone,
// the 删除 row logged before the bill leaves the list; an empty line grid
// deletes nothing and still reports success; a refused delete logs nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/direct_issues/w_zemo_fixture.h"

namespace direct_issues_test {
namespace {

const std::string kQuestion = "系统提示 / 是否确认删除此条记录";
const std::string kSaved = "信息提示 / 存盘成功！";
// The whole nr text of a 删除 row. log_of finds the rows of a bill by the prefix 材料出库单编号： with the
// number right after it, so the text has to begin that way to be found.
const std::string kDeleted2 = "材料出库单编号：0000000002材料出库单删除。";

class WZemoDelete : public WZemoFixture {};

TEST_F(WZemoDelete, NewEmptiesTheWindowAndCancelLeavesTheNewState) {
  w_zemo& w = loaded("0000000002");
  ASSERT_TRUE(user.click(w.cb_2));
  // cb_2 serves both moves: in the edit state it reads 新增 and gives an empty header row, in the
  // new state it reads 取消 and goes back. zt holds which of the two states the window is in.
  ASSERT_EQ(w.dw_1.rowcount(), 1);
  EXPECT_EQ(w.dw_1.getitemdatetime(1, "rkrq"), rt::Value(rt::DateTime{{2026, 3, 16}, {9, 30, 0}}));
  EXPECT_EQ(w.dw_1.getitemstring(1, "zt"), rt::Value("0"));
  EXPECT_EQ(w.dw_1.gettaborder("zt"), 0);
  EXPECT_EQ(w.dw_2.rowcount(), 0);
  EXPECT_EQ((std::vector<bool>{w.cb_1.enabled, w.cb_3.enabled, w.cb_4.enabled}),
            (std::vector<bool>{false, false, true}));
  EXPECT_EQ(w.cb_2.text, "取消");
  EXPECT_EQ(w.zt, rt::Value("new"));
  EXPECT_EQ(w.lsh, rt::Value("0000000002")) << "the bill shown before stays the current bill";

  // Set by hand so that the readonly() check after the second click can show that 取消 clears it.
  w.dw_2.object("datawindow.readonly") = rt::Value(true);
  ASSERT_TRUE(user.click(w.cb_2));
  // A row count is never negative, so a sum of 0 means that both grids are empty.
  EXPECT_EQ(w.dw_1.rowcount() + w.dw_2.rowcount(), 0);
  EXPECT_FALSE(w.dw_2.readonly());
  EXPECT_TRUE(w.cb_1.enabled && w.cb_3.enabled);
  EXPECT_EQ(w.cb_2.text, "新增");
  EXPECT_EQ(w.zt, rt::Value("edit"));
  EXPECT_EQ(w.dw_1.gettaborder("zt"), 1);
  EXPECT_EQ(w.lsh, rt::Value("0000000002"));
  EXPECT_EQ(lines_of("0000000002"), 2) << "nothing is deleted";
}

TEST_F(WZemoDelete, TheDeleteIsLoggedBeforeTheBillLeavesTheList) {
  CommitWatch& watch = watched_connection();
  // It stays -1 if the callback never runs, and row_of gives 0 for a bill that is not listed; the
  // check for more than 0 fails in both cases.
  long listed_at_log = -1;
  w_zemo* window = nullptr;
  // The callback is registered before the window exists, so it reaches the window through a
  // pointer, which is set before the click that logs 删除.
  watch.after_commit_of("删除", [&] { listed_at_log = row_of(*window, "0000000002"); });
  w_zemo& w = loaded("0000000002");
  window = &w;
  ASSERT_TRUE(user.cell_dblclick(w.dw_2, 0, ""));  // never stored: just dropped
  dialogs.queue_answer(1);
  ASSERT_TRUE(user.click(w.cb_3));
  EXPECT_EQ(told(), (std::vector<std::string>{kQuestion, kSaved}));
  EXPECT_GT(listed_at_log, 0) << "still listed when the log row was committed";
  EXPECT_EQ(lines_of("0000000002"), 0);
  // The demo data holds five lines and this bill had two of them: 5 - 2 = 3.
  EXPECT_EQ(count("SELECT count(*) FROM cl_ck"), 3);
  EXPECT_EQ(text("SELECT actname || '|' || logid || '|' || begtime || '|' || nr FROM OptLog ORDER BY id DESC LIMIT 1"),
            "张伟|0001|2026-03-16 09:30:00|" + kDeleted2);
  EXPECT_EQ(row_of(w, "0000000002"), 0);
  EXPECT_EQ(w.dw_1.getselectedrow(0), 0);
  EXPECT_EQ(w.dw_2.rowcount(), 0);
  EXPECT_EQ(w.lsh, rt::Value("0000000002")) << "the deleted bill stays the current one";
}

// A bill whose lines differ in their approval stands in two rows; deleting
// it from one row deletes every line, and its other row then loads nothing.
TEST_F(WZemoDelete, WithAnEmptyLineGridTheDeleteStillSucceeds) {
  sql("UPDATE cl_ck SET sh = 1 WHERE lsh = '0000000002' AND clbh = 'F0002'");
  w_zemo& w = loaded("0000000002");
  ASSERT_EQ(w.dw_2.rowcount(), 2);
  dialogs.queue_answer(1);
  ASSERT_TRUE(user.click(w.cb_3));
  EXPECT_EQ(told(), (std::vector<std::string>{kQuestion, kSaved}));
  EXPECT_EQ(lines_of("0000000002"), 0);
  // The row the first delete was made from has left the list, so row_of now finds the other one.
  long other_row = row_of(w, "0000000002");
  ASSERT_GT(other_row, 0) << "its second row stays until the next search";
  ASSERT_TRUE(user.cell_click(w.dw_1, other_row, "lsh"));
  ASSERT_EQ(w.dw_2.rowcount(), 0);
  dialogs.queue_answer(1);
  ASSERT_TRUE(user.click(w.cb_3));
  EXPECT_EQ(told(), (std::vector<std::string>{kQuestion, kSaved}));
  EXPECT_EQ(row_of(w, "0000000002"), 0);
  // The first two texts belong to the demo data. Each delete adds its own 删除 row, also the second,
  // which had no line left to delete.
  EXPECT_EQ(log_of("0000000002"),
            "材料出库单编号：0000000002材料出库单新增。 材料出库单编号：0000000002材料出库单修改。 " + kDeleted2 + " " +
                kDeleted2);
}

TEST_F(WZemoDelete, DeclinedTheHighlightedBillBecomesTheCurrentBillAndNothingElse) {
  w_zemo& w = loaded("0000000002");
  // Row 0 stands for all rows. selectrow moves the highlight without a click, so no lines are
  // loaded and the highlighted bill differs from the one whose lines are shown.
  w.dw_1.selectrow(0, false);
  w.dw_1.selectrow(row_of(w, "0000000003"), true);
  dialogs.queue_answer(2);
  ASSERT_TRUE(user.click(w.cb_3));
  EXPECT_EQ(told(), std::vector<std::string>{kQuestion});
  EXPECT_EQ(w.lsh, rt::Value("0000000003"));
  EXPECT_EQ(w.dw_2.rowcount(), 2) << "the lines of 0000000002 are still shown";
  EXPECT_EQ(lines_of("0000000002") + lines_of("0000000003"), 3);

  w.dw_1.selectrow(0, false);
  ASSERT_TRUE(user.click(w.cb_3));
  EXPECT_TRUE(told().empty()) << "nothing highlighted: not even the question";
}

TEST_F(WZemoDelete, ARefusedDeleteIsRolledBackAndLogsNothing) {
  // The refusal comes from the database, so the question is still asked and answered before the
  // delete fails.
  refuse("keep_lines", "BEFORE DELETE ON cl_ck", "lines are locked");
  w_zemo& w = loaded("0000000002");
  dialogs.queue_answer(1);
  ASSERT_TRUE(user.click(w.cb_3));
  EXPECT_EQ(told(), (std::vector<std::string>{kQuestion, "出错提示 / 存盘失败！"}));
  EXPECT_EQ(lines_of("0000000002"), 2);
  EXPECT_EQ(log_of("0000000002").find("删除"), std::string::npos);
  EXPECT_EQ(w.dw_1.getselectedrow(0), row_of(w, "0000000002")) << "the row stays, highlighted";
  // The failed update leaves both lines in the delete buffer: the grid looks empty although the
  // database still holds them.
  EXPECT_EQ(w.dw_2.rowcount(), 0);
  EXPECT_EQ(w.dw_2.deletedcount(), 2) << "kept as pending deletions";
  EXPECT_FALSE(db.sqlca().in_write());
}

}  // namespace
}  // namespace direct_issues_test
