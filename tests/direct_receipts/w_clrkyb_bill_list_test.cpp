// The direct-receipt bill list: a click loads the clicked bill, a new bill
// never asks before its supplier changes, the supplier drop-down narrows
// while typing, the date column's calendar, and the settlement guard on the
// hidden status column with this window's current bill.
#include <gtest/gtest.h>

#include <string>

#include "common/settlement_guard.h"
#include "tests/direct_receipts/w_clrkyb_fixture.h"

namespace direct_receipts_test {
namespace {

using common::SettlementGuard;

// The tests drive the header list with clicks, picks, typing and drop-downs, and check how the
// window's current bill, its line grid and its drop-down filters follow. A click on a stored bill
// sets w.lsh and w.khcode and loads the lines, and the settlement guard later counts records by
// that current bill, not by the row being edited. The helper below changes a status cell without a
// click, which lets a test keep the edited row and the current bill apart.
class WClrkybBillList : public WClrkybFixture {
 protected:
  // Changes the hidden status cell as the keyboard would, without a click.
  void key_status(w_clrkyb& w, long row, const char* value) {
    // Row and column must be set first because the edit text belongs to the current cell;
    // accepttext then submits it and triggers the change check. None of this moves w.lsh.
    w.dw_1.setrow(row);
    w.dw_1.setcolumn("zt");
    w.dw_1.set_edit_text(value);
    w.dw_1.accepttext();
  }
};

TEST_F(WClrkybBillList, AClickMakesTheRowTheCurrentBillAndLoadsItsLinesOnce) {
  w_clrkyb& w = searched();
  long bill_4 = row_of(w, "0000000004");
  ASSERT_TRUE(user.cell_click(w.dw_1, bill_4, "lsh"));
  EXPECT_EQ(w.lsh, rt::Value("0000000004"));
  EXPECT_EQ(w.khcode, rt::Value("G004"));
  EXPECT_EQ(column_texts(w.dw_2, "dzyj_name"), (std::vector<std::string>{"润版液", "橡皮布"}))
      << "the name comes through the line's own material";
  // The unsaved 11 serves as a marker: loading the same bill again would replace it with the
  // stored quantity.
  ASSERT_TRUE(user.cell_type(w.dw_2, 1, "cl_rk_qty", "11"));
  ASSERT_TRUE(user.cell_click(w.dw_1, bill_4, "djr"));
  EXPECT_EQ(w.dw_2.getitemdecimal(1, "cl_rk_qty").debug(), "11") << "the current bill is not loaded again";
  ASSERT_TRUE(user.cell_click(w.dw_1, row_of(w, "0000000003"), "lsh"));
  EXPECT_EQ(w.dw_2.rowcount(), 3) << "another bill replaces the lines without a question";
  EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(WClrkybBillList, ANewBillsSupplierChangesWithoutAQuestionAndKeepsTheLines) {
  w_clrkyb& w = new_receipt("G004");
  add_line(w, "F0001", "2");
  // The first pass replaces the supplier chosen at the start, the second one replaces a supplier
  // that was itself a change.
  for (const char* supplier : {"G005", "G001"}) {
    ASSERT_TRUE(user.cell_click(w.dw_1, 1, "gys"));
    EXPECT_EQ(results.last("w_clrkyb.dw_1.clicked"), 0);
    ASSERT_TRUE(user.cell_pick(w.dw_1, 1, "gys", supplier));
  }
  EXPECT_TRUE(dialogs.shown().empty());
  EXPECT_EQ(w.dw_2.rowcount(), 1);
  EXPECT_EQ(w.khcode, rt::Value(""));
  EXPECT_EQ(w.lsh, rt::Value("")) << "the new state loads nothing";
}

TEST_F(WClrkybBillList, TypingASupplierNarrowsThisWindowsListAsAQuotedPattern) {
  w_clrkyb& w = new_receipt("G004");
  ASSERT_TRUE(user.cell_type(w.dw_1, 1, "gys", " 纸业' "));
  // The outer blanks are trimmed and the quote is doubled, so it stays inside the pattern's
  // literal instead of ending it. No supplier name contains that quote, hence no rows.
  EXPECT_EQ(w.dw_1.child_filter("gys"), "suppname_py like '%纸业''%' or suppname like '%纸业''%'");
  EXPECT_EQ(w.dw_1.child("gys")->rowcount(), 0);
  ASSERT_TRUE(user.cell_type(w.dw_1, 1, "gys", "纸业"));
  // The new text replaces the earlier filter rather than adding to it, so rows come back.
  EXPECT_EQ(w.dw_1.child("gys")->rowcount(), 2);
}

TEST_F(WClrkybBillList, OnlyTheDateColumnsDropDownGoesToTheCalendar) {
  w_clrkyb& w = new_receipt("G004");
  ASSERT_EQ(w.iuo_calendar->registered_dw(), &w.dw_1);
  user.cell_dropdown(w.dw_1, 1, "gys");
  // The result 0 means the drop-down was left to the column itself, 1 that the calendar took it.
  EXPECT_EQ(results.last("w_clrkyb.dw_1.dropdown"), 0);
  user.cell_dropdown(w.dw_1, 1, "rkrq");
  EXPECT_EQ(results.last("w_clrkyb.dw_1.dropdown"), 1);
  EXPECT_TRUE(user.calendar_pick(w, rt::Date{2026, 3, 1}));
  EXPECT_EQ(rt::todate(w.dw_1.getitemdatetime(1, "rkrq")), rt::Value(rt::Date{2026, 3, 1}));
}

TEST_F(WClrkybBillList, StatusGuardCountsTheRecordsOfThisWindowsCurrentBill) {
  w_clrkyb& w = searched();
  long bill_4 = row_of(w, "0000000004");  // no settlement records of its own
  // No bill has been clicked since the search, so the current bill is empty and has no records.
  // The guard answers 2, which refuses the value, and the cell keeps "0".
  key_status(w, bill_4, "2");
  EXPECT_EQ(results.last("w_clrkyb.dw_1.ue_itemchang"), 2);
  EXPECT_EQ(dialogs.shown().back().text, SettlementGuard::kHasNoRecords);
  EXPECT_EQ(w.dw_1.getitemstring(bill_4, "zt"), rt::Value("0"));

  // The click changes only the current bill; the edits below still go to the row of 0000000004.
  // Now records are found, so "2" passes and going back to "0" is refused.
  ASSERT_TRUE(user.cell_click(w.dw_1, row_of(w, "0000000006"), "lsh"));  // 0000000006 has records
  dialogs.clear();
  key_status(w, bill_4, "2");
  EXPECT_EQ(w.dw_1.getitemstring(bill_4, "zt"), rt::Value("2")) << "the current bill's records decide";
  key_status(w, bill_4, "0");
  EXPECT_EQ(dialogs.shown().back().text, SettlementGuard::kHasRecords);
  EXPECT_EQ(w.dw_1.getitemstring(bill_4, "zt"), rt::Value("2")) << "a refused value is not taken";
}

}  // namespace
}  // namespace direct_receipts_test
