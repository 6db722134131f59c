// The approval toggle of the direct-receipt window: the same statements on
// cl_rk as the purchase receipts, this window's own search run again after
// it, and an approval the database refuses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/direct_receipts/w_clrkyb_fixture.h"

namespace direct_receipts_test {
namespace {

class WClrkybApproval : public WClrkybFixture {
 protected:
  // The approver's window, its bills listed; the host shows the hidden button.
  w_clrkyb& approver() {
    w_clrkyb& w = open("sh");
    w.cb_7.visible = true;
    EXPECT_TRUE(user.click(w.cb_1));
    return w;
  }
  std::string approval(const std::string& lsh) {
    return test_support::rows_text(db.sqlca(), "SELECT sh, shr, shsj FROM cl_rk WHERE lsh = '" + lsh + "' ORDER BY id",
                                   "|", " ; ");
  }
};

TEST_F(WClrkybApproval, ApprovalAndWithdrawalWriteEveryLineAndRunThisWindowsSearch) {
  w_clrkyb& w = approver();
  outside::gs_userid = "0201";  // 西区: the repeated search lists that region only
  ASSERT_TRUE(user.cell_click(w.dw_1, row_of(w, "0000000004"), "lsh"));
  ASSERT_TRUE(user.click(w.cb_7));
  EXPECT_EQ(told(), std::vector<std::string>{"系统提示 / 审核成功!"});
  EXPECT_EQ(approval("0000000004"), "1|0201|2026-03-16 09:30:00 ; 1|0201|2026-03-16 09:30:00");
  EXPECT_EQ(w.cb_7.text, "反审");
  EXPECT_EQ(column_texts(w.dw_1, "lsh"), std::vector<std::string>{"0000000004"});
  EXPECT_EQ(w.dw_1.getselectedrow(0), 0);
  EXPECT_EQ(w.lsh, rt::Value(""));

  ASSERT_TRUE(user.click(w.cb_7));
  EXPECT_EQ(told(), std::vector<std::string>{"系统提示 / 请先选择要审核的出库单！"});
  ASSERT_TRUE(user.cell_click(w.dw_1, 1, "lsh"));
  ASSERT_TRUE(user.click(w.cb_7));
  EXPECT_EQ(told(), std::vector<std::string>{"系统提示 / 反审成功!"});
  EXPECT_EQ(approval("0000000004"), "0||null ; 0||null");
  EXPECT_EQ(w.cb_7.text, "审核");
}

TEST_F(WClrkybApproval, AnApprovalTheDatabaseRefusesIsReportedAndNothingElseChanges) {
  w_clrkyb& w = approver();
  refuse("approvals_locked", "BEFORE UPDATE OF sh ON cl_rk", "locked");
  long row = row_of(w, "0000000004");
  ASSERT_TRUE(user.cell_click(w.dw_1, row, "lsh"));
  ASSERT_TRUE(user.click(w.cb_7));
  EXPECT_EQ(told(), std::vector<std::string>{"出错提示 / 审核失败!"});
  EXPECT_EQ(w.cb_7.text, "审核");
  EXPECT_EQ(w.dw_1.getselectedrow(0), row) << "no search ran";
  EXPECT_EQ(approval("0000000004"), "0|null|null ; 0|null|null");
  EXPECT_FALSE(db.sqlca().in_write());
}

}  // namespace
}  // namespace direct_receipts_test
