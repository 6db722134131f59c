// The purchase-receipt bill list: a click loads the clicked bill, the supplier
// change question of a new bill, the supplier drop-down narrowing, the date
// column's calendar, the silent DataWindow errors and the settlement guard on
// the status column.
#include <gtest/gtest.h>

#include <string>

#include "common/settlement_guard.h"
#include "tests/purchase_receipts/w_clrk_fixture.h"

namespace purchase_receipts_test {
namespace {

using common::SettlementGuard;
using purchase_receipts::w_clrk;

// Each test opens the window either searched, with the bills listed, or with a new bill whose
// supplier is picked, then acts as the user and checks the window's fields, the rows of its two
// grids, the dialogs shown and the recorded event results. The grid dw_1 is both the list of bills
// and the one header row of a new bill, while dw_2 holds the lines of the current bill. A click on
// a listed row sets lsh and khcode, and later steps work from these two rather than from the row
// being edited. An answer has to be queued before the click that raises the question.
class BillList : public WClrkFixture {
 protected:
  w_clrk& searched() {
    w_clrk& w = open("");
    user.click(w.cb_1);
    return w;
  }
  // The list row of a bill; the demo lists each bill once.
  long row_of(w_clrk& w, const char* bill) {
    for (long row = 1; row <= w.dw_1.rowcount(); ++row) {
      if (w.dw_1.getitemstring(row, "lsh") == rt::Value(bill)) return row;
    }
    // A fatal gtest assertion needs a void function, so a missing bill only marks the test failed,
    // and the test runs on with row 1.
    ADD_FAILURE() << bill << " is not listed";
    return 1;
  }
  w_clrk& new_bill_of(const char* supplier) {
    w_clrk& w = open("");
    user.click(w.cb_2);
    // The pick changes the cell without raising the list's click event, so the supplier question
    // cannot come up here and khcode is not taken yet.
    user.cell_pick(w.dw_1, 1, "gys", supplier);
    return w;
  }
  // The picker's first line appended: the line grid's double click takes the header's supplier.
  void pick_first_line(w_clrk& w) {
    // Row 0 with no column is a double click beside the lines, the only kind possible while the
    // new bill has none.
    user.cell_dblclick(w.dw_2, 0, "");
    auto* picker = dynamic_cast<purchase_receipts::w_clrk_xz*>(app.find_open("w_clrk_xz"));
    // A fatal failure here leaves this helper only; the calling test goes on without a picked
    // line.
    ASSERT_NE(picker, nullptr);
    user.cell_tick(picker->dw_1, 1, "xz");
    user.click(picker->cb_1);
  }
  // Changes the hidden status cell as the keyboard would, without a click.
  void key_status(w_clrk& w, long row, const char* value) {
    // The row and column come first because accepttext writes the edit text into the current cell.
    // With no click involved, the current bill stays as it was.
    w.dw_1.setrow(row);
    w.dw_1.setcolumn("zt");
    w.dw_1.set_edit_text(value);
    w.dw_1.accepttext();
  }
};

TEST_F(BillList, AClickMakesTheRowTheCurrentBillAndLoadsItsLines) {
  w_clrk& w = searched();
  long row = row_of(w, "0000000003");
  user.cell_click(w.dw_1, row, "lsh");
  EXPECT_EQ(w.lsh, rt::Value("0000000003"));
  EXPECT_EQ(w.khcode, rt::Value("G002"));
  EXPECT_EQ(w.dw_2.rowcount(), 3);
  EXPECT_EQ(w.dw_1.getselectedrow(0), row);
  // getselectedrow looks after the row it is given and returns 0 when it finds none. From 0 it
  // gave this row as the first highlighted one, and from this row it finds no further one.
  EXPECT_EQ(w.dw_1.getselectedrow(row), 0) << "the clicked row alone is highlighted";
  user.cell_click(w.dw_1, row_of(w, "0000000002"), "djr");
  EXPECT_EQ(w.lsh, rt::Value("0000000002"));
  EXPECT_EQ(column_texts(w.dw_2, "cl_rk_sbillno_id"), (std::vector<std::string>{"3", "4"}));
  EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(BillList, ClickingTheCurrentBillAgainKeepsUnsavedLinesAnotherBillDropsThem) {
  w_clrk& w = searched();
  long bill_2 = row_of(w, "0000000002");
  user.cell_click(w.dw_1, bill_2, "lsh");
  ASSERT_TRUE(user.cell_type(w.dw_2, 1, "cl_rk_qty", "61"));
  // Another column of the same row is clicked, so only the unchanged bill number can keep the
  // lines from being loaded again; a reload would bring back the stored 60 in place of 61.
  user.cell_click(w.dw_1, bill_2, "rkrq");
  EXPECT_EQ(w.dw_2.getitemdecimal(1, "cl_rk_qty"), rt::Value(rt::Decimal(61)));
  user.cell_click(w.dw_1, row_of(w, "0000000001"), "lsh");
  user.cell_click(w.dw_1, bill_2, "lsh");
  EXPECT_EQ(w.dw_2.getitemdecimal(1, "cl_rk_qty"), rt::Value(rt::Decimal(60))) << "dropped without a question";
  EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(BillList, ASupplierChangedInAListedRowDoesNotReachTheBillsSupplier) {
  w_clrk& w = searched();
  long bill_2 = row_of(w, "0000000002");
  user.cell_click(w.dw_1, bill_2, "lsh");
  ASSERT_TRUE(user.cell_pick(w.dw_1, bill_2, "gys", "G003"));
  EXPECT_EQ(w.dw_1.getitemstring(bill_2, "gys"), rt::Value("G003"));
  // khcode was taken from the row when the bill was clicked; a later pick in that row raises no
  // click, so G001 stays.
  EXPECT_EQ(w.khcode, rt::Value("G001"));
}

TEST_F(BillList, AClickOnTheHeaderBandOnlyTakesThePendingEdit) {
  w_clrk& w = searched();
  long bill_2 = row_of(w, "0000000002");
  user.cell_click(w.dw_1, bill_2, "lsh");
  // The edit waits in the row of a bill other than the current one. This tells taking the edit,
  // which puts G005 in that row, from changing the bill, which would move the highlight, lsh and
  // khcode.
  w.dw_1.setrow(row_of(w, "0000000004"));
  w.dw_1.setcolumn("gys");
  w.dw_1.set_edit_text("G005");
  user.cell_click(w.dw_1, 0, "gys_t");
  EXPECT_EQ(w.dw_1.getitemstring(row_of(w, "0000000004"), "gys"), rt::Value("G005"));
  EXPECT_EQ(w.dw_1.getselectedrow(0), bill_2);
  EXPECT_EQ(w.lsh, rt::Value("0000000002"));
  EXPECT_EQ(w.khcode, rt::Value("G001"));
}

TEST_F(BillList, NewBillAsksBeforeTheSupplierOfPickedLinesChanges) {
  w_clrk& w = new_bill_of("G001");
  user.cell_click(w.dw_1, 1, "gys");
  EXPECT_TRUE(dialogs.shown().empty()) << "no supplier taken for the picker yet";
  pick_first_line(w);
  ASSERT_EQ(w.dw_2.rowcount(), 1);

  // Answer 2, also the default button, refuses the change and leaves the one picked line in place.
  dialogs.queue_answer(2);
  user.cell_click(w.dw_1, 1, "gys");
  ASSERT_EQ(dialogs.shown().size(), 1u);
  const auto& asked = dialogs.shown().back();
  EXPECT_TRUE(asked.confirmation);
  EXPECT_EQ(asked.title, "系统提示");
  EXPECT_EQ(asked.text, "更换供应商将导致明细表记录清空,是否确定更换?");
  EXPECT_EQ(asked.default_button, 2);
  EXPECT_EQ(results.last("w_clrk.dw_1.clicked"), 2);
  EXPECT_EQ(w.dw_2.rowcount(), 1);

  // Answer 1 empties the lines at once but leaves the supplier cell and khcode at G001; a
  // different supplier still has to be picked.
  dialogs.queue_answer(1);
  user.cell_click(w.dw_1, 1, "gys");
  EXPECT_EQ(w.dw_2.rowcount(), 0);
  EXPECT_EQ(w.khcode, rt::Value("G001"));
  EXPECT_EQ(w.dw_1.getitemstring(1, "gys"), rt::Value("G001"));
  EXPECT_EQ(w.lsh, rt::Value("")) << "a new bill loads nothing";

  // The question does not depend on there being lines: dw_2 is empty now, yet khcode still holds
  // G001, so the third click asks for the third time.
  dialogs.queue_answer(2);
  user.cell_click(w.dw_1, 1, "gys");
  EXPECT_EQ(dialogs.shown().size(), 3u) << "asked again after the lines were emptied";
}

TEST_F(BillList, SupplierReachedByTheKeyboardAsksNothing) {
  w_clrk& w = new_bill_of("G001");
  pick_first_line(w);
  ASSERT_TRUE(user.cell_pick(w.dw_1, 1, "gys", "G002"));
  EXPECT_TRUE(dialogs.shown().empty());
  EXPECT_EQ(w.dw_2.rowcount(), 1);
}

struct NarrowingCase {
  const char* typed;
  const char* condition;
  long offered;  // suppliers the drop-down then lists
};

TEST_F(BillList, TypingASupplierNarrowsItsListAsAQuotedPattern) {
  sql("INSERT INTO supplier (suppliercode, suppname, suppname_py) VALUES ('Q001', 'a''b纸业', 'ABZY')");
  // The typed text is trimmed, its quotes are doubled and it is put between percent signs for both
  // columns, so " a'b " becomes '%a''b%'. In the third case the doubled quotes keep the whole text
  // inside the literal, which matches no supplier. Blanks shrink to '%%' and list all nine, the
  // supplier inserted above included.
  const NarrowingCase cases[] = {
      {" a'b ", "suppname_py like '%a''b%' or suppname like '%a''b%'", 1},
      {" 纸业  ", "suppname_py like '%纸业%' or suppname like '%纸业%'", 3},
      {"x' or '1'='1", "suppname_py like '%x'' or ''1''=''1%' or suppname like '%x'' or ''1''=''1%'", 0},
      {"   ", "suppname_py like '%%' or suppname like '%%'", 9},
  };
  w_clrk& w = new_bill_of("G001");
  for (const auto& c : cases) {
    // All cases share one window, so a filter left by the case before must differ from the
    // expected one, or the check after typing could pass without any narrowing.
    ASSERT_NE(w.dw_1.child_filter("gys"), c.condition) << "each case narrows anew: " << c.typed;
    ASSERT_TRUE(user.cell_type(w.dw_1, 1, "gys", c.typed)) << c.typed;
    EXPECT_EQ(w.dw_1.child_filter("gys"), c.condition) << c.typed;
    EXPECT_EQ(w.dw_1.child("gys")->rowcount(), c.offered) << c.typed;
  }
}

TEST_F(BillList, OnlyTheDateColumnsDropDownGoesToTheCalendar) {
  w_clrk& w = new_bill_of("G001");
  user.cell_dropdown(w.dw_1, 1, "gys");
  EXPECT_EQ(results.last("w_clrk.dw_1.dropdown"), 0);
  EXPECT_FALSE(w.iuo_calendar->showing_for(w.dw_1, 1, "gys"));
  user.cell_dropdown(w.dw_1, 1, "rkrq");
  // Result 1 goes with the calendar taking the place of the column's own drop-down; the supplier
  // column gives 0 and keeps its list.
  EXPECT_EQ(results.last("w_clrk.dw_1.dropdown"), 1);
  EXPECT_TRUE(w.iuo_calendar->showing_for(w.dw_1, 1, "rkrq"));
}

TEST_F(BillList, ARejectedDateShowsNoMessage) {
  w_clrk& w = new_bill_of("G001");
  rt::Value dated = w.dw_1.getitemdatetime(1, "rkrq");
  user.cell_type(w.dw_1, 1, "rkrq", "not a date");
  // In a DataWindow, 1 from itemerror rejects the value without the standard message box, which 0
  // would show.
  EXPECT_EQ(results.last("w_clrk.dw_1.itemerror"), 1);
  EXPECT_TRUE(dialogs.shown().empty());
  EXPECT_EQ(w.dw_1.getitemdatetime(1, "rkrq"), dated);
}

TEST_F(BillList, StatusGuardCountsTheRecordsOfTheCurrentBillWhicheverRowIsEdited) {
  w_clrk& w = searched();
  long bill_2 = row_of(w, "0000000002");  // no settlement records of its own
  // The search left lsh empty, so no settlement record is found and the value 2 is refused for
  // lack of one.
  key_status(w, bill_2, "2");
  EXPECT_EQ(results.last("w_clrk.dw_1.ue_itemchang"), 2) << "right after a search no bill is current";
  EXPECT_EQ(dialogs.shown().back().text, SettlementGuard::kHasNoRecords);

  user.cell_click(w.dw_1, row_of(w, "0000000005"), "lsh");  // 0000000005 has a record
  // Cleared so that the check for no dialog sees only the next edit and not the refusal above.
  dialogs.clear();
  key_status(w, bill_2, "1");
  EXPECT_EQ(w.dw_1.getitemstring(bill_2, "zt"), rt::Value("1")) << "the current bill's record decides";
  EXPECT_TRUE(dialogs.shown().empty());
  key_status(w, bill_2, "0");
  EXPECT_EQ(dialogs.shown().back().text, SettlementGuard::kHasRecords);
  EXPECT_EQ(w.dw_1.getitemstring(bill_2, "zt"), rt::Value("1")) << "a refused value is not taken";
  // With a record on the current bill, 1 and 3 are taken and 0 alone of the three is refused.
  key_status(w, bill_2, "3");
  EXPECT_EQ(w.dw_1.getitemstring(bill_2, "zt"), rt::Value("3"));
}

}  // namespace
}  // namespace purchase_receipts_test
