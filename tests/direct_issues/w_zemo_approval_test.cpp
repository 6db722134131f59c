// The issue approval toggle in the approver mode: every line of the
// highlighted bill approved or withdrawn, the caption that belongs to the
// window, and the bill search run inside the toggle with the filter as it
// stands; an approval the database refuses is rolled back and reported.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/direct_issues/w_zemo_fixture.h"

namespace direct_issues_test {
namespace {

class WZemoApproval : public WZemoFixture {
 protected:
  // The approver's window, its bills listed; the host shows the hidden button.
  w_zemo& approver() {
    w_zemo& w = open("sh");
    w.cb_7.visible = true;
    EXPECT_TRUE(user.click(w.cb_1));
    return w;
  }
  std::string approval(const std::string& lsh) {
    return test_support::rows_text(db.sqlca(), "SELECT sh, shr, shsj FROM cl_ck WHERE lsh = '" + lsh + "' ORDER BY id",
                                   "|", " ; ");
  }
};

TEST_F(WZemoApproval, ApprovalAndWithdrawalWriteEveryLineAndSearchAgainWithTheFilter) {
  outside::gs_userid = "0102";  // an approver of 东区 lists 东区's bills only
  w_zemo& w = approver();
  user.type(w.sle_1, "3");
  highlight(w, "0000000003");
  results.clear();
  ASSERT_TRUE(user.click(w.cb_7));
  EXPECT_EQ(told(), std::vector<std::string>{"系统提示 / 审核成功!"});
  EXPECT_EQ(approval("0000000003"), "1|0102|2026-03-16 09:30:00");
  EXPECT_EQ(w.cb_7.text, "反审");
  // The search ran inside the toggle: the typed number and the region still apply.
  EXPECT_EQ(column_texts(w.dw_1, "lsh"), std::vector<std::string>{"0000000003"});
  EXPECT_EQ(w.dw_1.getitemdecimal(1, "sh").debug(), "1");
  EXPECT_EQ(w.dw_1.getselectedrow(0), 0);
  EXPECT_EQ(w.dw_2.rowcount(), 0);
  EXPECT_EQ(w.lsh, rt::Value(""));
  EXPECT_EQ(w.zt, rt::Value("edit"));
  EXPECT_NE(results.last("w_zemo.cb_1.clicked"), test_support::HandlerResults::kNotRun);

  ASSERT_TRUE(user.click(w.cb_7));
  EXPECT_EQ(told(), std::vector<std::string>{"系统提示 / 请先选择要审核的出库单！"});
  EXPECT_EQ(w.cb_7.text, "反审");

  highlight(w, "0000000003");
  clock.set(rt::DateTime{{2026, 3, 17}, {8, 0, 0}});
  ASSERT_TRUE(user.click(w.cb_7));
  EXPECT_EQ(told(), std::vector<std::string>{"系统提示 / 反审成功!"});
  EXPECT_EQ(approval("0000000003"), "0||null") << "the approver is emptied, not nulled";
  EXPECT_EQ(w.cb_7.text, "审核");
}

TEST_F(WZemoApproval, TheCaptionNotTheBillChoosesTheDirection) {
  w_zemo& w = approver();
  highlight(w, "0000000001");  // approved already: approved again, by this user now
  ASSERT_TRUE(user.click(w.cb_7));
  EXPECT_EQ(approval("0000000001"), "1|0001|2026-03-16 09:30:00 ; 1|0001|2026-03-16 09:30:00");
  highlight(w, "0000000002");  // never approved: withdrawn all the same
  ASSERT_TRUE(user.click(w.cb_7));
  EXPECT_EQ(told(), (std::vector<std::string>{"系统提示 / 审核成功!", "系统提示 / 反审成功!"}));
  EXPECT_EQ(approval("0000000002"), "0||null ; 0||null");
}

TEST_F(WZemoApproval, ARefusedApprovalIsRolledBackAndTheCaptionStays) {
  w_zemo& w = approver();
  refuse("approvals_locked", "BEFORE UPDATE OF sh ON cl_ck", "approvals are locked");
  highlight(w, "0000000002");
  ASSERT_TRUE(user.click(w.cb_7));
  EXPECT_EQ(told(), std::vector<std::string>{"出错提示 / 审核失败!"});
  EXPECT_EQ(w.cb_7.text, "审核");
  EXPECT_EQ(w.dw_1.getselectedrow(0), row_of(w, "0000000002")) << "no search ran";
  EXPECT_EQ(approval("0000000002"), "0|null|null ; 0|null|null");
  EXPECT_FALSE(db.sqlca().in_write());
}

}  // namespace
}  // namespace direct_issues_test
