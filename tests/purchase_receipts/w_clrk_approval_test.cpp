// The approval toggle in the approver mode: approval and withdrawal of the
// highlighted bill on every one of its lines, the caption that belongs to
// the window, the repeated search, and an approval the database refuses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/purchase_receipts/w_clrk_bills_fixture.h"

namespace purchase_receipts_test {
namespace {

using purchase_receipts::w_clrk;

class WClrkApproval : public WClrkBills {
 protected:
  // The approver's window, its bills listed; the host shows the hidden button.
  w_clrk& approver() {
    w_clrk& w = open("sh");
    w.cb_7.visible = true;
    EXPECT_TRUE(user.click(w.cb_1));
    return w;
  }

  void highlight(w_clrk& w, const std::string& lsh) {
    long row = row_of(w, lsh);
    ASSERT_GT(row, 0) << lsh;
    ASSERT_TRUE(user.cell_click(w.dw_1, row, "lsh"));
  }

  std::string approval(const std::string& lsh) {
    return test_support::rows_text(db.sqlca(), "SELECT sh, shr, shsj FROM cl_rk WHERE lsh = '" + lsh + "' ORDER BY id",
                                   "|", " ; ");
  }
};

TEST_F(WClrkApproval, ApprovalAndWithdrawalWriteEveryLineAndRepeatTheSearch) {
  w_clrk& w = approver();
  highlight(w, "0000000002");
  ASSERT_TRUE(user.click(w.cb_7));
  EXPECT_EQ(told(), std::vector<std::string>{"系统提示 / 审核成功!"});
  EXPECT_EQ(approval("0000000002"), "1|0001|2026-03-16 09:30:00 ; 1|0001|2026-03-16 09:30:00");
  EXPECT_EQ(w.cb_7.text, "反审");
  // The search ran: the bill is listed with its approval, nothing is highlighted or loaded.
  EXPECT_EQ(w.dw_1.getitemdecimal(row_of(w, "0000000002"), "sh").debug(), "1");
  EXPECT_EQ(w.dw_1.getselectedrow(0), 0);
  EXPECT_EQ(w.dw_2.rowcount(), 0);
  EXPECT_EQ(w.lsh.debug(), "");

  // Straight after, nothing is highlighted.
  ASSERT_TRUE(user.click(w.cb_7));
  EXPECT_EQ(told(), std::vector<std::string>{"系统提示 / 请先选择要审核的出库单！"});
  EXPECT_EQ(w.cb_7.text, "反审");

  highlight(w, "0000000002");
  clock.set(rt::DateTime{{2026, 3, 17}, {8, 0, 0}});
  ASSERT_TRUE(user.click(w.cb_7));
  EXPECT_EQ(told(), std::vector<std::string>{"系统提示 / 反审成功!"});
  EXPECT_EQ(approval("0000000002"), "0||null ; 0||null") << "the approver is emptied, not nulled";
  EXPECT_EQ(w.cb_7.text, "审核");
}

TEST_F(WClrkApproval, TheCaptionBelongsToTheWindowNotToTheBill) {
  w_clrk& w = approver();
  highlight(w, "0000000001");  // approved already: the first click approves it again
  ASSERT_TRUE(user.click(w.cb_7));
  EXPECT_EQ(approval("0000000001"), "1|0001|2026-03-16 09:30:00");
  highlight(w, "0000000004");  // never approved: the next click withdraws all the same
  ASSERT_TRUE(user.click(w.cb_7));
  EXPECT_EQ(told(), (std::vector<std::string>{"系统提示 / 审核成功!", "系统提示 / 反审成功!"}));
  EXPECT_EQ(approval("0000000004"), "0||null ; 0||null");
  EXPECT_EQ(approval("0000000001"), "1|0001|2026-03-16 09:30:00");
}

TEST_F(WClrkApproval, ABillListedInSeveralRowsChangesOnAllItsLines) {
  sql("UPDATE cl_rk SET djr = '0102' WHERE lsh = '0000000002' AND sbillno_id = 4");
  w_clrk& w = approver();
  long first = row_of(w, "0000000002");
  ASSERT_EQ(w.dw_1.getitemstring(first + 1, "lsh").debug(), "0000000002") << "listed twice";
  ASSERT_TRUE(user.cell_click(w.dw_1, first + 1, "lsh"));
  ASSERT_TRUE(user.click(w.cb_7));
  EXPECT_EQ(approval("0000000002"), "1|0001|2026-03-16 09:30:00 ; 1|0001|2026-03-16 09:30:00");
}

TEST_F(WClrkApproval, ABillWhoseLinesAreGoneIsNotApproved) {
  w_clrk& w = approver();
  highlight(w, "0000000002");
  sql("DELETE FROM cl_rk WHERE lsh = '0000000002'");  // by another user, after the search
  ASSERT_TRUE(user.click(w.cb_7));
  EXPECT_EQ(told(), std::vector<std::string>{"出错提示 / 审核失败!"});
  EXPECT_EQ(w.cb_7.text, "审核") << "the caption stays";
  EXPECT_GT(row_of(w, "0000000002"), 0) << "no search ran";
  EXPECT_FALSE(db.sqlca().in_write());
}

TEST_F(WClrkApproval, AnApprovalTheDatabaseRefusesIsRolledBackAndReported) {
  auto lock = [this] { refuse("approvals_locked", "BEFORE UPDATE OF sh ON cl_rk", "approvals are locked"); };
  w_clrk& w = approver();
  lock();
  highlight(w, "0000000002");
  ASSERT_TRUE(user.click(w.cb_7));
  EXPECT_EQ(told(), std::vector<std::string>{"出错提示 / 审核失败!"});
  EXPECT_EQ(w.cb_7.text, "审核") << "the caption stays";
  EXPECT_EQ(w.dw_1.getselectedrow(0), row_of(w, "0000000002")) << "no search ran";
  EXPECT_EQ(w.lsh.debug(), "0000000002");
  EXPECT_EQ(approval("0000000002"), "0|null|null ; 0|null|null");
  EXPECT_FALSE(db.sqlca().in_write());

  // Withdrawing is refused the same way.
  allow("approvals_locked", "cl_rk");
  ASSERT_TRUE(user.click(w.cb_7));
  ASSERT_EQ(w.cb_7.text, "反审");
  lock();
  highlight(w, "0000000003");
  ASSERT_TRUE(user.click(w.cb_7));
  EXPECT_EQ(told(), (std::vector<std::string>{"系统提示 / 审核成功!", "出错提示 / 反审失败!"}));
  EXPECT_EQ(w.cb_7.text, "反审");
  EXPECT_EQ(w.dw_1.getselectedrow(0), row_of(w, "0000000003"));
  EXPECT_EQ(approval("0000000003").substr(0, 18), "1|0001|2026-03-05 ") << "still approved";
  EXPECT_FALSE(db.sqlca().in_write());
}

}  // namespace
}  // namespace purchase_receipts_test
