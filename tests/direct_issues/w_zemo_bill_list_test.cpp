// The issue bill list: a click loads the clicked bill, in the new state it
// only moves the highlight. The supplier and status columns are hidden, so
// the supplier change question, the supplier tracking, the supplier
// narrowing and the settlement guard are driven here below the screen, the
// way the list's events would deliver them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/settlement_guard.h"
#include "tests/direct_issues/w_zemo_fixture.h"
#include "tests/support/narrowings.h"

namespace direct_issues_test {
namespace {

// Drives the list dw_1 and checks what follows in the lines of dw_2 and in the window's lsh and
// khcode. Visible cells are clicked through the simulated user; hidden ones are reached by key_in,
// which commits a cell edit, or by raising an event with arguments built by on. Each test first
// brings the window into a state, searched, loaded or new, because the same click acts differently
// in each.
class WZemoBillList : public WZemoFixture {
 protected:
  // Changes a hidden cell of the list as a keyboard would, without a click.
  void key_in(w_zemo& w, long row, const char* column, const char* value) {
    // The row and column come first because the edit text belongs to the current cell; accepttext
    // then commits it, which sets off the window's reaction to a change.
    w.dw_1.setrow(row);
    w.dw_1.setcolumn(column);
    w.dw_1.set_edit_text(value);
    w.dw_1.accepttext();
  }
  static rt::EventArgs on(long row, const char* object, const char* data = "") {
    rt::EventArgs a;
    a.row = row;
    a.dwo = object;
    a.data = data;
    return a;
  }
};

TEST_F(WZemoBillList, AClickLoadsTheClickedBillOnlyWhenItIsAnotherOne) {
  w_zemo& w = searched();
  long bill_2 = row_of(w, "0000000002");
  ASSERT_TRUE(user.cell_click(w.dw_1, bill_2, "djr"));
  EXPECT_EQ(w.lsh, rt::Value("0000000002"));
  EXPECT_EQ(column_texts(w.dw_2, "cl_ck_clbh"), (std::vector<std::string>{"B0001", "F0002"}));
  EXPECT_EQ(w.dw_1.getselectedrow(0), bill_2);
  EXPECT_TRUE(w.khcode.is_null()) << "the issue's supplier, never set";
  // The unsaved 31 is a marker: reading the bill again on the second click would replace it with
  // the stored quantity.
  ASSERT_TRUE(user.cell_type(w.dw_2, 1, "cl_ck_qty", "31"));
  ASSERT_TRUE(user.cell_click(w.dw_1, bill_2, "lsh"));
  EXPECT_EQ(w.dw_2.getitemdecimal(1, "cl_ck_qty"), rt::Value(rt::Decimal(31))) << "not read again";
  ASSERT_TRUE(user.cell_click(w.dw_1, row_of(w, "0000000003"), "lsh"));
  EXPECT_EQ(column_texts(w.dw_2, "cl_ck_clbh"), std::vector<std::string>{"Z0003"});
  ASSERT_TRUE(user.cell_click(w.dw_1, 0, "lsh_t"));
  EXPECT_EQ(w.dw_1.getselectedrow(0), row_of(w, "0000000003")) << "the heading changes nothing";
  EXPECT_TRUE(told().empty());
}

TEST_F(WZemoBillList, InTheNewStateAClickOnlyMovesTheHighlight) {
  w_zemo& w = new_issue();
  ASSERT_TRUE(user.cell_click(w.dw_1, 1, "rkrq"));
  EXPECT_EQ(w.dw_1.getselectedrow(0), 1);
  EXPECT_EQ(w.dw_2.rowcount(), 1) << "the line being entered stays";
  EXPECT_EQ(w.lsh, rt::Value(""));
}

TEST_F(WZemoBillList, ATakenSupplierIsTrackedAndItsChangeInTheNewStateAsksFirst) {
  w_zemo& w = new_issue();
  key_in(w, 1, "gys", "G001");
  EXPECT_EQ(w.khcode, rt::Value("G001")) << "supplier tracking";
  EXPECT_EQ(w.dw_1.getitemstring(1, "gys"), rt::Value("G001"));

  // Answer 2 keeps the entered line, answer 1 drops it.
  dialogs.queue_answer(2);
  EXPECT_EQ(w.raise(w.dw_1, rt::Event::clicked, on(1, "gys")), 2);
  EXPECT_EQ(told(), std::vector<std::string>{"系统提示 / 更换供应商将导致明细表记录清空,是否确定更换?"});
  EXPECT_EQ(w.dw_2.rowcount(), 1);
  dialogs.queue_answer(1);
  w.raise(w.dw_1, rt::Event::clicked, on(1, "gys"));
  // told() hands over only the messages since its previous call, so the one counted here is the
  // second question.
  EXPECT_EQ(told().size(), 1u);
  EXPECT_EQ(w.dw_2.rowcount(), 0) << "the lines are dropped";

  // The same button cancels in the new state and starts a new issue otherwise, so two clicks give
  // a fresh issue with khcode emptied.
  ASSERT_TRUE(user.click(w.cb_2));  // 取消
  EXPECT_EQ(w.khcode, rt::Value(""));
  ASSERT_TRUE(user.click(w.cb_2));  // 新增: without a supplier, nothing is asked
  w.raise(w.dw_1, rt::Event::clicked, on(1, "gys"));
  EXPECT_TRUE(told().empty());
}

TEST_F(WZemoBillList, TheSettlementGuardJudgesTheCurrentBillsRecords) {
  sql("INSERT INTO yfk_gys (lb, lsh, je) VALUES ('0', '0000000002', 100)");
  // Set before any window loads its list; 3 is none of the values typed below, so a refused edit
  // shows as an unchanged 3.
  sql("UPDATE cl_ck SET zt = '3' WHERE lsh = '0000000001'");  // the row edited: 已取消
  const struct {
    const char* current;
    const char* value;
    bool taken;
  } cases[] = {
      {"0000000002", "0", false}, {"0000000002", "1", true},  {"0000000002", "2", true},
      {"0000000003", "1", false}, {"0000000003", "2", false}, {"0000000003", "0", true},
  };
  // Bill 0000000002 has the payable row inserted above, so typing 0 is refused and the cell keeps
  // 3, while 1 is taken. Bill 0000000003 has none, and the outcomes are reversed.
  for (const auto& c : cases) {
    w_zemo& w = loaded(c.current);
    long other = row_of(w, "0000000001");  // whose row is edited does not matter
    key_in(w, other, "zt", c.value);
    std::string what = std::string(c.current) + " to " + c.value;
    EXPECT_EQ(w.dw_1.getitemstring(other, "zt"), rt::Value(c.taken ? c.value : "3")) << what;
    std::vector<std::string> expected;
    if (!c.taken) {
      // The std::string makes this compare the text; two plain char pointers would compare
      // addresses.
      expected.push_back(std::string("系统提示 / ") + (c.current == std::string("0000000002")
                                                           ? common::SettlementGuard::kHasRecords
                                                           : common::SettlementGuard::kHasNoRecords));
    }
    EXPECT_EQ(told(), expected) << what;
    // The taken value was never saved, so the next case reads 3 from the database again.
    user.close(w);
  }
}

TEST_F(WZemoBillList, TypingASupplierNarrowsItsListToTheTrimmedTextAsALiteral) {
  w_zemo& w = new_issue();
  // The outer blanks are trimmed and the quote is doubled, so it stays inside the filter's string
  // instead of ending it.
  w.raise(w.dw_1, rt::Event::editchanged, on(1, "gys", " 华'美 "));
  EXPECT_EQ(w.dw_1.child_filter("gys"), "suppname_py like '%华''美%' or suppname like '%华''美%'");
  auto before = test_support::narrowings_of(w);
  w.raise(w.dw_1, rt::Event::editchanged, on(1, "rkrq", "2026"));
  EXPECT_EQ(test_support::narrowings_of(w), before) << "only the supplier narrows";
}

TEST_F(WZemoBillList, DatabaseAndItemErrorsAreSilent) {
  w_zemo& w = open("");
  // Both handlers answer 1 and no message box appears.
  EXPECT_EQ(w.raise(w.dw_1, rt::Event::dberror, on(1, "lsh")), 1);
  EXPECT_EQ(w.raise(w.dw_1, rt::Event::itemerror, on(1, "rkrq", "x")), 1);
  EXPECT_TRUE(told().empty());
}

}  // namespace
}  // namespace direct_issues_test
