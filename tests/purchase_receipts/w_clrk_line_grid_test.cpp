// The purchase-receipt line grid and the new/cancel toggle: a new bill's
// header row, cancelling it, the "×" line delete and its refusals, and the
// checks of the double click before it opens the order-line picker.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/purchase_receipts/w_clrk_fixture.h"

namespace purchase_receipts_test {
namespace {

using purchase_receipts::w_clrk;

// Drives the line grid through user clicks and compares three places: the window's fields, the
// grid's rows with its pending deletions, and the stored rows of cl_rk. Tests start from
// showing(), which leaves a stored bill current, or from a bare open() where the point is that no
// bill has been loaded. Answers to dialogs are queued before the click that raises them.
class LineGrid : public WClrkFixture {
 protected:
  // The window in `mode` with `bill` loaded by a click in the bill list.
  w_clrk& showing(const char* bill, const rt::Value& mode = "") {
    w_clrk& w = open(mode);
    user.click(w.cb_1);
    // The bill is found by its number, not by a fixed row, so the list order doesn't matter. If it
    // isn't listed nothing is clicked, and the check of w.lsh below fails and names the bill.
    for (long row = 1; row <= w.dw_1.rowcount(); ++row) {
      if (w.dw_1.getitemstring(row, "lsh") == rt::Value(bill)) user.cell_click(w.dw_1, row, "lsh");
    }
    EXPECT_EQ(w.lsh, rt::Value(bill));
    return w;
  }
  purchase_receipts::w_clrk_xz* picker() {
    // Looked up anew on each call, so no pointer outlives the picker. A null result means that it
    // is not open, which the refusal tests rely on.
    return dynamic_cast<purchase_receipts::w_clrk_xz*>(app.find_open("w_clrk_xz"));
  }
  long stored_lines(const char* bill) {
    return count(std::string("SELECT count(*) FROM cl_rk WHERE lsh = '") + bill + "'");
  }
};

TEST_F(LineGrid, NewBillStartsWithAnEmptyHeaderRowDatedNow) {
  w_clrk& w = showing("0000000002");
  w.dw_2.object("datawindow.readonly") = rt::Value("yes");  // as the save leaves a settled bill
  user.click(w.cb_2);
  ASSERT_EQ(w.dw_1.rowcount(), 1);
  EXPECT_EQ(w.dw_1.getitemdatetime(1, "rkrq"), rt::Value(rt::DateTime{{2026, 3, 16}, {9, 30, 0}}));
  EXPECT_TRUE(w.dw_1.getitemstring(1, "gys").is_null());
  // The new bill starts in state "0", and the tab order of 0 checked next is the opposite of the 1
  // that cancelling restores.
  EXPECT_EQ(w.dw_1.getitemstring(1, "zt"), rt::Value("0"));
  EXPECT_EQ(w.dw_1.gettaborder("zt"), 0);
  EXPECT_EQ(w.dw_2.rowcount(), 0);
  EXPECT_FALSE(w.dw_2.readonly());
  EXPECT_FALSE(w.cb_3.enabled);
  EXPECT_FALSE(w.cb_1.enabled);
  EXPECT_EQ(w.cb_2.text, "取消");
  EXPECT_EQ(w.zt, rt::Value("new"));
  EXPECT_EQ(w.khcode, rt::Value(""));
  EXPECT_EQ(w.lsh, rt::Value("0000000002")) << "the current bill stays";
}

TEST_F(LineGrid, CancelDropsTheNewBillAndNeedsABillForThePickerAgain) {
  w_clrk& w = showing("0000000002");
  // Counted over the whole table, so a line that cancelling stored under some other number would
  // show as well.
  long lines = count("SELECT count(*) FROM cl_rk");
  user.click(w.cb_2);
  // The supplier has to be in the header first, because the double click refuses to open the
  // picker without one.
  user.cell_pick(w.dw_1, 1, "gys", "G001");
  user.cell_dblclick(w.dw_2, 0, "");
  ASSERT_NE(picker(), nullptr);
  user.cell_tick(picker()->dw_1, 1, "xz");
  user.click(picker()->cb_1);
  ASSERT_EQ(w.dw_2.rowcount(), 1);
  // Set by hand so that the check after the cancel proves something: a grid that was never
  // read-only would pass it anyway.
  w.dw_2.object("datawindow.readonly") = rt::Value("yes");
  user.click(w.cb_2);
  EXPECT_EQ(w.dw_1.rowcount(), 0);
  EXPECT_EQ(w.dw_2.rowcount(), 0);
  EXPECT_FALSE(w.dw_2.readonly());
  EXPECT_EQ(w.zt, rt::Value("edit"));
  EXPECT_EQ(w.khcode, rt::Value(""));
  EXPECT_EQ(w.lsh, rt::Value("0000000002"));
  EXPECT_EQ(w.dw_1.gettaborder("zt"), 1);
  EXPECT_TRUE(w.cb_3.enabled);
  EXPECT_TRUE(w.cb_1.enabled);
  EXPECT_EQ(w.cb_2.text, "新增");
  EXPECT_EQ(count("SELECT count(*) FROM cl_rk"), lines);
  // The current bill is still 0000000002, but cancelling emptied khcode, so the double click asks
  // for a supplier instead of reusing that bill's.
  user.cell_dblclick(w.dw_2, 0, "");
  ASSERT_FALSE(dialogs.shown().empty());
  EXPECT_EQ(dialogs.shown().back().text, "请先选择供应商");
}

TEST_F(LineGrid, TheCrossDeletesALineFromTheGridOnTheFirstAnswerOnly) {
  w_clrk& w = showing("0000000002");
  dialogs.queue_answer(2);
  user.cell_click(w.dw_2, 1, "compute_1");
  ASSERT_EQ(dialogs.shown().size(), 1u);
  EXPECT_EQ(dialogs.shown().back().title, "系统提示");
  EXPECT_EQ(dialogs.shown().back().text, "是否确认删除此条记录");
  EXPECT_EQ(dialogs.shown().back().default_button, 1);
  EXPECT_EQ(w.dw_2.rowcount(), 2);
  dialogs.queue_answer(1);
  user.cell_click(w.dw_2, 2, "compute_1");
  EXPECT_EQ(column_texts(w.dw_2, "cl_rk_sbillno_id"), std::vector<std::string>{"3"});
  EXPECT_EQ(w.dw_2.deletedcount(), 1);
  EXPECT_EQ(stored_lines("0000000002"), 2) << "deleted only by the next save";
}

struct RefusalCase {
  const char* what;
  const char* mode;
  const char* bill;
};

TEST_F(LineGrid, SettlingLinesAndVisitModeRefuseTheDeleteSilently) {
  const RefusalCase cases[] = {
      {"being settled", "", "0000000005"},
      {"settled", "", "0000000006"},
      {"visit", "visit", "0000000002"},
  };
  for (const auto& c : cases) {
    w_clrk& w = showing(c.bill, c.mode);
    long lines = w.dw_2.rowcount();
    user.cell_click(w.dw_2, 1, "compute_1");
    EXPECT_TRUE(dialogs.shown().empty()) << c.what;
    EXPECT_EQ(w.dw_2.rowcount(), lines) << c.what;
    EXPECT_EQ(w.dw_2.getselectedrow(0), 1) << c.what << ": the line is still highlighted";
    user.close(w);
  }
}

TEST_F(LineGrid, AClickOutsideTheLinesHighlightsAndAsksNothing) {
  w_clrk& w = showing("0000000002");
  // Row 0 stands for a click that hits no line, and getselectedrow(0) returning 0 means that no
  // row is highlighted.
  user.cell_click(w.dw_2, 0, "");
  EXPECT_EQ(w.dw_2.getselectedrow(0), 0);
  EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(LineGrid, DoubleClickOpensNoPickerBeforeTheFirstSearchOnTheCrossOrInVisitMode) {
  // No search and no 新增 has happened here, and the double click stays silent, unlike after a
  // cancelled new bill, where it asks for a supplier.
  w_clrk& fresh = open("");
  user.cell_dblclick(fresh.dw_2, 0, "");
  EXPECT_EQ(picker(), nullptr);
  EXPECT_TRUE(dialogs.shown().empty());
  user.close(fresh);

  w_clrk& visiting = showing("0000000002", "visit");
  user.cell_dblclick(visiting.dw_2, 1, "cgd_clbh");
  EXPECT_EQ(picker(), nullptr);
  EXPECT_TRUE(dialogs.shown().empty());
  user.close(visiting);

  w_clrk& w = showing("0000000002");
  dialogs.queue_answer(2);  // the click of the double click asks about the delete
  user.cell_dblclick(w.dw_2, 1, "compute_1");
  EXPECT_EQ(picker(), nullptr);
  // The one dialog is the delete question from the first click; the double click itself adds no
  // notice.
  EXPECT_EQ(dialogs.shown().size(), 1u);
  EXPECT_EQ(w.dw_2.rowcount(), 2);
}

struct SupplierCase {
  const char* what;
  const char* typed;  // "" leaves the header's supplier empty
  const char* notice;
  const char* khcode;
};

TEST_F(LineGrid, DoubleClickChecksTheHeadersSupplierFirst) {
  // Adds a second row for G003, so the cases cover a code with no supplier row (G999) and one with
  // two (G003). Both get the same notice.
  sql("INSERT INTO supplier (suppliercode, suppname) VALUES ('G003', '广州新印版材二厂')");
  const SupplierCase cases[] = {
      {"none chosen", "", "请先选择供应商", ""},
      {"unknown code", "G999", "供应商出错，请重新选择!", "G999"},
      {"code stored twice", "G003", "供应商出错，请重新选择!", "G003"},
  };
  for (const auto& c : cases) {
    w_clrk& w = open("");
    user.click(w.cb_2);
    // Skipping the typing leaves gys null, as 新增 created it, which is not the same as typing an
    // empty text.
    if (*c.typed != '\0') {
      ASSERT_TRUE(user.cell_type(w.dw_1, 1, "gys", c.typed)) << c.what;
    }
    // Drops whatever the steps before may have shown, so the count of one below covers the double
    // click alone.
    dialogs.clear();
    user.cell_dblclick(w.dw_2, 0, "");
    ASSERT_EQ(dialogs.shown().size(), 1u) << c.what;
    EXPECT_EQ(dialogs.shown().back().title, "系统提示") << c.what;
    EXPECT_EQ(dialogs.shown().back().text, c.notice) << c.what;
    // A refused code still ends up in khcode: G999 is kept there although no picker opens.
    EXPECT_EQ(w.khcode, rt::Value(c.khcode)) << c.what;
    EXPECT_EQ(picker(), nullptr) << c.what;
    user.close(w);
  }
}

TEST_F(LineGrid, AfterASearchThePickerOpensForTheSupplierLastClicked) {
  w_clrk& w = showing("0000000003");
  // The second search is followed by no click on a bill, so G002 can come only from the click on
  // bill 0000000003 before it.
  user.click(w.cb_1);
  user.cell_dblclick(w.dw_2, 0, "");
  ASSERT_NE(picker(), nullptr);
  EXPECT_EQ(picker()->khcode, rt::Value("G002"));
}

TEST_F(LineGrid, LinesShowInTheOrderTheyWereEnteredAfterOneWasChangedElsewhere) {
  expect_lines_in_entry_order("cl_rk", "0000000002");
}

}  // namespace
}  // namespace purchase_receipts_test
