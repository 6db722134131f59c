// The approval toggle in the approver mode: the highlighted slip approved
// and the approval withdrawn in ccd's approval columns, the search run
// again, and an approval the database does not write reported with the
// caption kept and no search.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/dispatch_slips/w_ccd_fixture.h"

namespace dispatch_slips_test {
namespace {

class WCcdApproval : public WCcdFixture {
 protected:
  // The approver's window, its slips listed; the host shows the hidden button.
  w_ccd& approver() {
    w_ccd& w = open("sh");
    w.cb_7.visible = true;
    EXPECT_TRUE(user.click(w.cb_1));
    return w;
  }
  void highlight(w_ccd& w, const std::string& lsh) {
    long row = row_of(w, lsh);
    ASSERT_GT(row, 0) << lsh;
    ASSERT_TRUE(user.cell_click(w.dw_1, row, "lsh"));
  }
  std::string approval(const std::string& lsh) { return stored(lsh, "sh, shr, shsj"); }
  void lock_approvals() { refuse("approvals_locked", "BEFORE UPDATE OF sh ON ccd", "no"); }
};

TEST_F(WCcdApproval, ApprovalAndWithdrawalAreRecordedAndTheSearchRunsAgain) {
  EXPECT_EQ(approval("0000000004"), "0|null|null") << "a slip starts unapproved";
  w_ccd& w = approver();
  highlight(w, "0000000004");
  ASSERT_TRUE(user.click(w.cb_7));
  EXPECT_EQ(told(), std::vector<std::string>{"系统提示 / 审核成功!"});
  EXPECT_EQ(approval("0000000004"), "1|0001|2026-03-16 09:30:00");
  EXPECT_EQ(approval("0000000003"), "0|null|null");
  EXPECT_EQ(w.cb_7.text, "反审");
  EXPECT_EQ(w.dw_1.getselectedrow(0), 0);
  EXPECT_EQ(w.dw_2.rowcount(), 0);
  EXPECT_EQ(w.lsh.debug(), "");

  ASSERT_TRUE(user.click(w.cb_7));
  EXPECT_EQ(told(), std::vector<std::string>{"系统提示 / 请先选择要审核的出库单！"});

  highlight(w, "0000000004");
  ASSERT_TRUE(user.click(w.cb_7));
  EXPECT_EQ(told(), std::vector<std::string>{"系统提示 / 反审成功!"});
  EXPECT_EQ(approval("0000000004"), "0||null");
  EXPECT_EQ(w.cb_7.text, "审核");
}

TEST_F(WCcdApproval, AnApprovalNotWrittenIsReportedAndChangesNothing) {
  struct Case {
    const char* what;
    std::function<void()> setup;
  } cases[] = {
      {"refused", [this] { lock_approvals(); }},
      {"slip gone", [this] { sql("DELETE FROM ccd WHERE lsh = '0000000004'"); }},
  };
  for (const Case& c : cases) {
    w_ccd& w = approver();
    highlight(w, "0000000004");
    c.setup();  // by another desk, after the search
    ASSERT_TRUE(user.click(w.cb_7));
    EXPECT_EQ(told(), std::vector<std::string>{"出错提示 / 审核失败!"}) << c.what;
    EXPECT_EQ(w.cb_7.text, "审核") << c.what << ": the caption stays";
    EXPECT_EQ(w.dw_1.getselectedrow(0), row_of(w, "0000000004")) << c.what << ": no search ran";
    EXPECT_EQ(w.lsh.debug(), "0000000004") << c.what;
    EXPECT_FALSE(db.sqlca().in_write()) << c.what;
    user.close(w);
  }
  EXPECT_EQ(count("SELECT count(*) FROM ccd WHERE sh = 1"), 0);
}

TEST_F(WCcdApproval, AWithdrawalTheDatabaseRefusesIsReported) {
  w_ccd& w = approver();
  highlight(w, "0000000004");
  ASSERT_TRUE(user.click(w.cb_7));
  told();
  lock_approvals();
  highlight(w, "0000000004");
  ASSERT_TRUE(user.click(w.cb_7));
  EXPECT_EQ(told(), std::vector<std::string>{"出错提示 / 反审失败!"});
  EXPECT_EQ(w.cb_7.text, "反审");
  EXPECT_EQ(approval("0000000004"), "1|0001|2026-03-16 09:30:00");
}

}  // namespace
}  // namespace dispatch_slips_test
