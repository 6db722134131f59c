// The issue line grid: the highlight, the "×" line delete of any line, the
// narrowing of the material and using-unit lists, the line append, the
// material and stock lookups of a material code taken into a line, and the
// amount that follows every keystroke of quantity and price.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/direct_issues/w_zemo_fixture.h"
#include "tests/support/narrowings.h"

namespace direct_issues_test {
namespace {

// told() hands over the messages since its last call, so comparing with a list of one also shows
// that the question was asked only once.
const std::vector<std::string> kDeleteQuestion = {"系统提示 / 是否确认删除此条记录"};

class WZemoLineGrid : public WZemoFixture {
 protected:
  // The filter text of a column's drop-down list; "(none)" keeps a list that was never narrowed
  // apart from one with an empty filter.
  static std::string narrowed(w_zemo& w, const char* column) { return w.dw_2.child_filter(column).value_or("(none)"); }
};

TEST_F(WZemoLineGrid, TheCrossRemovesAnyLineOnTheFirstAnswerOnly) {
  sql("UPDATE cl_ck SET zt = '2' WHERE lsh = '0000000002'");  // settled lines
  w_zemo& w = loaded("0000000002");
  // Answers are queued before the click that asks for them: 2 declines and leaves the line, 1
  // further down confirms.
  dialogs.queue_answer(2);
  ASSERT_TRUE(user.cell_click(w.dw_2, 2, "compute_1"));
  EXPECT_EQ(told(), kDeleteQuestion);
  EXPECT_EQ(w.dw_2.rowcount(), 2);
  EXPECT_EQ(w.dw_2.getselectedrow(0), 2) << "the clicked line is highlighted first";
  dialogs.queue_answer(1);
  ASSERT_TRUE(user.cell_click(w.dw_2, 2, "compute_1"));
  EXPECT_EQ(told(), kDeleteQuestion);
  EXPECT_EQ(column_texts(w.dw_2, "cl_ck_clbh"), std::vector<std::string>{"B0001"});
  EXPECT_EQ(lines_of("0000000002"), 2) << "stored until the next save";
}

TEST_F(WZemoLineGrid, BrowsingOnlyHighlightsButTypingStillComputes) {
  w_zemo& w = open("visit");
  ASSERT_TRUE(user.click(w.cb_1));
  highlight(w, "0000000002");
  ASSERT_TRUE(user.cell_click(w.dw_2, 2, "compute_1"));
  EXPECT_TRUE(told().empty()) << "no question while browsing";
  EXPECT_EQ(w.dw_2.getselectedrow(0), 2);
  // Taken before the click and compared after it, so a change to any narrowing it records would
  // show, not just one in the clicked column.
  auto before = test_support::narrowings_of(w);
  ASSERT_TRUE(user.cell_click(w.dw_2, 1, "cl_ck_clbh"));
  EXPECT_EQ(test_support::narrowings_of(w), before) << "no narrowing while browsing";
  EXPECT_EQ(narrowed(w, "cl_ck_clbh"), "(none)");
  ASSERT_TRUE(user.cell_dblclick(w.dw_2, 0, ""));
  EXPECT_EQ(w.dw_2.rowcount(), 3) << "a double click appends in every mode";
  ASSERT_TRUE(user.cell_type(w.dw_2, 1, "cl_ck_qty", "4"));
  // from_parts(740, 1) is 740 with one decimal, 74.0: the new quantity 4 times the line's price of
  // 18.5.
  EXPECT_EQ(w.dw_2.getitemdecimal(1, "cl_ck_je"), rt::Value(rt::Decimal::from_parts(740, 1)));
}

TEST_F(WZemoLineGrid, ClickingOrTypingInAListColumnNarrowsItToTheCellsValue) {
  w_zemo& w = new_issue();
  ASSERT_EQ(narrowed(w, "cl_ck_clbh"), "(none)");
  ASSERT_TRUE(user.cell_click(w.dw_2, 1, "cl_ck_clbh"));
  EXPECT_EQ(narrowed(w, "cl_ck_clbh"), "bh like '%%' or name like '%%' or name_py like '%%'") << "an empty cell: all";
  ASSERT_TRUE(user.cell_type(w.dw_2, 1, "cl_ck_clbh", "o'B"));
  // The typed quote is doubled, o'B becoming o''B; a single one would end the quoted text early
  // and break the filter expression.
  EXPECT_EQ(narrowed(w, "cl_ck_clbh"), "bh like '%o''B%' or name like '%o''B%' or name_py like '%o''B%'");
  ASSERT_TRUE(user.cell_type(w.dw_2, 1, "cl_ck_jgcs", "车间"));
  EXPECT_EQ(narrowed(w, "cl_ck_jgcs"),
            "suppliercode like '%车间%' or suppname like '%车间%' or suppname_py like '%车间%'");
  ASSERT_TRUE(user.cell_pick(w.dw_2, 1, "cl_ck_jgcs", "C002"));
  EXPECT_FALSE(user.cell_pick(w.dw_2, 1, "cl_ck_jgcs", "G001")) << "not offered by the narrowed list";
  auto before = test_support::narrowings_of(w);
  ASSERT_TRUE(user.cell_click(w.dw_2, 1, "cl_ck_bz"));
  EXPECT_EQ(test_support::narrowings_of(w), before) << "only the list columns narrow";
}

TEST_F(WZemoLineGrid, ATakenMaterialCodeBringsNameUnitSpecificationColourAndStock) {
  // X0001 has nulls and no movements, X0002 an empty pp and one movement each way. Together they
  // show that a null name or unit arrives as empty text while a null specification or colour stays
  // null.
  sql("INSERT INTO dzyj (bh, name, dw, pp, ys) VALUES ('X0001', NULL, NULL, NULL, NULL)");
  sql("INSERT INTO dzyj (bh, name, dw, pp, ys) VALUES ('X0002', '样纸', '张', '', '红')");
  sql("INSERT INTO cl_rk (lsh, clbh, qty) VALUES ('0000000009', 'X0002', 12.5)");
  sql("INSERT INTO cl_ck (lsh, clbh, qty) VALUES ('0000000009', 'X0002', 2.3)");
  // All cases are typed into the same line, so each has to overwrite what the one before left.
  // NONE comes last: it must turn the nulls of X0001 into empty texts, and it leaves the list
  // narrowed to a code that no material has.
  const struct {
    const char* code;
    std::vector<std::string> shown;  // name, unit, specification, colour, stock
  } cases[] = {
      {"Z0001", {"铜版纸", "令", "157g 787×1092", "白色", "40"}},  // 60 received, 20 issued
      {"X0002", {"样纸", "张", "", "红", "10.2"}},                 // a receipt less an issue
      {"X0001", {"", "", "null", "null", "null"}},                 // no movements: no stock
      {"NONE", {"", "", "", "", "null"}},                          // no such material
  };
  w_zemo& w = new_issue();
  for (const auto& c : cases) {
    ASSERT_TRUE(user.cell_type(w.dw_2, 1, "cl_ck_clbh", c.code));
    std::vector<std::string> shown;
    for (const char* column : {"dzyj_name", "dzyj_dw", "cl_ck_clgg", "cl_ck_clys", "cl_ck_kc"})
      shown.push_back(w.dw_2.getitem(1, column).debug());
    EXPECT_EQ(shown, c.shown) << c.code;
    EXPECT_EQ(w.dw_2.getitemstring(1, "cl_ck_clbh"), rt::Value(c.code));
  }
  EXPECT_FALSE(user.cell_pick(w.dw_2, 1, "cl_ck_clbh", "M0001")) << "the list is narrowed to \"NONE\"";
  // Typing M narrows the list anew, to entries containing M, so that M0001 is offered again;
  // without this step the pick would be refused as above.
  ASSERT_TRUE(user.cell_type(w.dw_2, 1, "cl_ck_clbh", "M"));
  ASSERT_TRUE(user.cell_pick(w.dw_2, 1, "cl_ck_clbh", "M0001"));
  EXPECT_EQ(w.dw_2.getitem(1, "cl_ck_kc").debug(), "45") << "picked from the list: 50 received, 5 issued";
  // The stored name is changed behind the window, so a second lookup would bring 改名 into the line.
  sql("UPDATE dzyj SET name = '改名' WHERE bh = 'M0001'");
  ASSERT_TRUE(user.cell_type(w.dw_2, 1, "cl_ck_clys", "黑色"));
  EXPECT_EQ(w.dw_2.getitem(1, "dzyj_name").debug(), "胶印油墨") << "another column looks nothing up";
  EXPECT_TRUE(app.runtime_errors().empty());
}

TEST_F(WZemoLineGrid, TheAmountFollowsEveryKeystrokeOfQuantityAndPrice) {
  w_zemo& w = new_issue();
  ASSERT_TRUE(user.cell_keystroke(w.dw_2, 1, "cl_ck_qty", "1"));
  EXPECT_TRUE(w.dw_2.getitemdecimal(1, "cl_ck_je").is_null()) << "no price yet";
  ASSERT_TRUE(user.cell_type(w.dw_2, 1, "cl_ck_dj", "2.5"));
  EXPECT_EQ(w.dw_2.getitemdecimal(1, "cl_ck_je").debug(), "2.5");
  const struct {
    const char* typed;
    const char* amount;
  } keystrokes[] = {{"1", "2.5"}, {"12", "30"}, {"12.", "30"}, {"12.4", "31"}, {"", "null"}};
  // At the price of 2.5 the amounts are 1 × 2.5 = 2.5, 12 × 2.5 = 30, still 30 for "12." because
  // the bare point adds nothing, and 12.4 × 2.5 = 31. An emptied quantity makes the amount null,
  // not 0.
  for (const auto& k : keystrokes) {
    ASSERT_TRUE(user.cell_keystroke(w.dw_2, 1, "cl_ck_qty", k.typed));
    EXPECT_EQ(w.dw_2.getitemdecimal(1, "cl_ck_je").debug(), k.amount) << "typed \"" << k.typed << "\"";
  }
  ASSERT_TRUE(user.cell_type(w.dw_2, 1, "cl_ck_qty", "3"));
  // 3 × 2.5 would be 7.5; the amount is set to 1 so that a recalculation caused by typing in
  // another column would be noticed.
  w.dw_2.setitem(1, "cl_ck_je", rt::Decimal(1));
  ASSERT_TRUE(user.cell_type(w.dw_2, 1, "cl_ck_bz", "急用"));
  EXPECT_EQ(w.dw_2.getitemdecimal(1, "cl_ck_je").debug(), "1") << "typing elsewhere leaves the amount";
  // compute_3 gives 3 × 2.5 = 7.5 while cl_ck_je holds 1, so it does not read that column.
  EXPECT_EQ(w.dw_2.getitemdecimal(1, "compute_3").debug(), "7.5") << "the total of the amounts shown";
}

TEST_F(WZemoLineGrid, LinesShowInTheOrderTheyWereEnteredAfterOneWasChangedElsewhere) {
  expect_lines_in_entry_order("cl_ck", "0000000002");
}

}  // namespace
}  // namespace direct_issues_test
