// The direct-receipt line grid: 新增 and 取消, the "×" that deletes any line,
// "visit" that only highlights, the double click that always appends an empty
// line, the material lookup, the stored amount kept while quantity and price
// are typed, and the drop-down narrowing of material and receiving unit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/direct_receipts/w_clrkyb_fixture.h"
#include "tests/support/narrowings.h"

namespace direct_receipts_test {
namespace {

// The tests work on the line grid of a stored or a new receipt and check that edits stay in the
// grid until a save, while lookups and amounts react at once. Picking a material fills the
// descriptive columns of its line, and typing a quantity or price recomputes the stored amount.
// Clicks and typed text narrow the drop-down lists by a filter built from the cell's value.
// Questions get their answer from a queue that has to be filled before the click that asks.
const std::vector<std::string> kLineQuestion = {"系统提示 / 是否确认删除此条记录"};

class WClrkybLineGrid : public WClrkybFixture {
 protected:
  // Name, specification, colour and unit of a line, as the user sees them.
  std::string details(w_clrkyb& w, long line) {
    std::string out = w.dw_2.getitemstring(line, "dzyj_name").debug();
    // Empty values keep their separators, so a line with all four texts empty reads "|||".
    for (const char* column : {"cl_rk_clgg", "cl_rk_clys", "dzyj_dw"}) {
      out += '|';
      out += w.dw_2.getitemstring(line, column).debug();
    }
    return out;
  }
};

TEST_F(WClrkybLineGrid, NewAndCancelToggleTheNewState) {
  w_clrkyb& w = loaded("0000000004");
  // Starting a new receipt while a bill is loaded replaces the list by one header row and empties
  // the lines. Search and delete are disabled until the same button, now 取消, is clicked again.
  ASSERT_TRUE(user.click(w.cb_2));
  EXPECT_EQ(w.zt, rt::Value("new"));
  EXPECT_EQ(w.dw_1.rowcount(), 1);
  EXPECT_EQ(w.dw_1.getitemdatetime(1, "rkrq").debug(), "2026-03-16 09:30:00");
  EXPECT_EQ(w.dw_2.rowcount(), 0);
  EXPECT_FALSE(w.cb_3.enabled || w.cb_1.enabled);
  EXPECT_EQ(w.cb_2.text, "取消");
  ASSERT_TRUE(user.click(w.cb_2));
  EXPECT_EQ(w.zt, rt::Value("edit"));
  // Cancelling does not bring the earlier list back; it takes another search to show the bills.
  EXPECT_EQ(w.dw_1.rowcount(), 0);
  EXPECT_TRUE(w.cb_3.enabled && w.cb_1.enabled);
  EXPECT_EQ(w.cb_2.text, "新增");
  EXPECT_EQ(w.lsh, rt::Value("0000000004")) << "the toggle leaves the current bill";
}

TEST_F(WClrkybLineGrid, TheCrossDeletesAnyLineOnTheFirstAnswer) {
  w_clrkyb& w = loaded("0000000006");  // settled and approved
  // Answer 2 declines and the line stays; answer 1 further down removes it.
  dialogs.queue_answer(2);
  ASSERT_TRUE(user.cell_click(w.dw_2, 1, "compute_1"));
  EXPECT_EQ(told(), kLineQuestion);
  EXPECT_EQ(w.dw_2.rowcount(), 1);
  dialogs.queue_answer(1);
  ASSERT_TRUE(user.cell_click(w.dw_2, 1, "compute_1"));
  // Only one question is reported although two were asked by now, because told() hands over what
  // was said since its last call.
  EXPECT_EQ(told(), kLineQuestion);
  EXPECT_EQ(w.dw_2.rowcount(), 0);
  // The row has left the grid but is still in the table.
  EXPECT_EQ(count("SELECT count(*) FROM cl_rk WHERE lsh = '0000000006'"), 1) << "deleted by the next save only";
}

TEST_F(WClrkybLineGrid, VisitModeOnlyHighlightsYetTheDoubleClickStillAppends) {
  w_clrkyb& w = open("visit");
  // Row 0 means the double click hits no line, which is the only choice in an empty grid.
  ASSERT_TRUE(user.cell_dblclick(w.dw_2, 0, ""));
  EXPECT_EQ(w.dw_2.rowcount(), 1) << "right after open, before any search";
  ASSERT_TRUE(user.click(w.cb_1));
  ASSERT_TRUE(user.cell_click(w.dw_1, row_of(w, "0000000004"), "lsh"));
  // Taken after the bill is loaded, so the comparison covers just the two clicks on the line grid.
  auto before = test_support::narrowings_of(w);
  ASSERT_TRUE(user.cell_click(w.dw_2, 2, "compute_1"));
  ASSERT_TRUE(user.cell_click(w.dw_2, 2, "cl_rk_clbh"));
  EXPECT_TRUE(dialogs.shown().empty());
  EXPECT_EQ(test_support::narrowings_of(w), before) << "no narrowing";
  EXPECT_EQ(w.dw_2.getselectedrow(0), 2);
  EXPECT_EQ(w.dw_2.rowcount(), 2);
  // Even on the cross a double click appends, so the two loaded lines become three.
  ASSERT_TRUE(user.cell_dblclick(w.dw_2, 1, "compute_1"));
  EXPECT_EQ(w.dw_2.rowcount(), 3);
  EXPECT_TRUE(w.dw_2.getitemdecimal(3, "cl_rk_qty").is_null()) << "an appended line holds nothing";
}

TEST_F(WClrkybLineGrid, TheMaterialFillsItsLineAndAnUnknownCodeClearsIt) {
  w_clrkyb& w = new_receipt("G004");
  long line = add_line(w, "F0002", "");
  EXPECT_EQ(details(w, line), "橡皮布|1060×880|蓝色|张");
  // A specification picked by hand does not survive the next material: B0001 brings its own and
  // overwrites the 20L.
  ASSERT_TRUE(user.cell_pick(w.dw_2, line, "cl_rk_clgg", "20L"));
  ASSERT_TRUE(user.cell_pick(w.dw_2, line, "cl_rk_clbh", "B0001"));
  EXPECT_EQ(details(w, line), "PS版|1030×800×0.3||张") << "the material's own specification, its empty colour";
  // A code without a material must clear the texts of the previous one, or the line would describe
  // B0001 under the code X9.
  ASSERT_TRUE(user.cell_type(w.dw_2, line, "cl_rk_clbh", "X9"));
  EXPECT_EQ(details(w, line), "|||");
  EXPECT_EQ(w.dw_2.getitemstring(line, "cl_rk_clbh"), rt::Value("X9")) << "the code stays";
}

TEST_F(WClrkybLineGrid, TheStoredAmountFollowsEachKeystrokeOfQuantityAndPrice) {
  w_clrkyb& w = new_receipt("G004");
  long line = add_line(w, "F0001", "3");
  // The amount is null, not zero, while either factor is missing.
  EXPECT_TRUE(w.dw_2.getitemdecimal(line, "cl_rk_je").is_null()) << "no price yet";
  EXPECT_EQ(w.dw_2.display_text(line, "compute_2"), "");
  ASSERT_TRUE(user.cell_type(w.dw_2, line, "cl_rk_dj", "12.5"));
  EXPECT_EQ(w.dw_2.getitemdecimal(line, "cl_rk_je").debug(), "37.5");
  // The keystroke leaves the cell in editing, and the amount already uses the unfinished text: 5
  // times 12.5 gives 62.5, where the entered 3 had given 37.5.
  ASSERT_TRUE(user.cell_keystroke(w.dw_2, line, "cl_rk_qty", "5"));
  EXPECT_EQ(w.dw_2.getitemdecimal(line, "cl_rk_je").debug(), "62.5") << "before the cell is left";
  ASSERT_TRUE(user.leave_cell(w.dw_2));
  EXPECT_EQ(w.dw_2.display_text(line, "compute_2"), "62.50");
  ASSERT_TRUE(user.cell_type(w.dw_2, line, "cl_rk_dj", ""));
  // Clearing the price takes the amount back to null instead of keeping the last 62.5.
  EXPECT_TRUE(w.dw_2.getitemdecimal(line, "cl_rk_je").is_null());
}

TEST_F(WClrkybLineGrid, MaterialAndReceivingUnitNarrowToTheCellsValue) {
  // The doubled quote is SQL escaping; the stored name is a'b纸, the one material that the typed
  // a'b must find.
  sql("INSERT INTO dzyj (bh, name, name_py) VALUES ('Q1', 'a''b纸', 'ABZ')");
  w_clrkyb& w = new_receipt("G004");
  ASSERT_TRUE(user.cell_dblclick(w.dw_2, 0, ""));
  ASSERT_TRUE(user.cell_click(w.dw_2, 1, "cl_rk_clbh"));
  EXPECT_EQ(w.dw_2.child("cl_rk_clbh")->rowcount(), 14) << "an empty cell offers every material";
  ASSERT_TRUE(user.cell_type(w.dw_2, 1, "cl_rk_clbh", "a'b"));
  // The filter doubles the quote again for its own literal and looks for the text anywhere in the
  // code, the name or the short form.
  EXPECT_EQ(w.dw_2.child_filter("cl_rk_clbh"), "bh like '%a''b%' or name like '%a''b%' or name_py like '%a''b%'");
  EXPECT_EQ(w.dw_2.child("cl_rk_clbh")->rowcount(), 1);
  ASSERT_TRUE(user.cell_type(w.dw_2, 1, "cl_rk_jgcs", "车间"));
  EXPECT_EQ(w.dw_2.child_filter("cl_rk_jgcs"),
            "suppliercode like '%车间%' or suppname like '%车间%' or suppname_py like '%车间%'");
  EXPECT_EQ(w.dw_2.child("cl_rk_jgcs")->rowcount(), 2);
  ASSERT_TRUE(user.cell_pick(w.dw_2, 1, "cl_rk_jgcs", "C002"));
  // The filter still holds the typed 车间 until this click rebuilds it from the code now stored in
  // the cell.
  ASSERT_TRUE(user.cell_click(w.dw_2, 1, "cl_rk_jgcs"));
  EXPECT_EQ(w.dw_2.child_filter("cl_rk_jgcs"),
            "suppliercode like '%C002%' or suppname like '%C002%' or suppname_py like '%C002%'")
      << "a click narrows to the stored code";
}

TEST_F(WClrkybLineGrid, LinesShowInTheOrderTheyWereEnteredAfterOneWasChangedElsewhere) {
  // The shared check needs a bill with at least two lines, or their order would prove nothing;
  // 0000000004 has two.
  expect_lines_in_entry_order("cl_rk", "0000000004");
}

}  // namespace
}  // namespace direct_receipts_test
