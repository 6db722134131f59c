// The order-line picker: which purchase-order lines it offers and in which
// order, the live tick count, what 确认 appends to the receipt's line grid
// (and what it leaves out as already held), and the ways it closes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/purchase_receipts/w_clrk_fixture.h"

namespace purchase_receipts_test {
namespace {

using purchase_receipts::w_clrk;
using purchase_receipts::w_clrk_xz;
using Texts = std::vector<std::string>;

// The tests share one `receipt`, null until new_receipt_picking has run, so that call must come
// before held() and reopen(). The picker itself is handed back by reference and not kept, because
// a test may close one picker and open another on the same receipt.
class Picker : public WClrkFixture {
 protected:
  // A new receipt of `supplier` with the picker opened from its line grid.
  w_clrk_xz& new_receipt_picking(const char* supplier) {
    // Kept in the fixture, since reopen() double-clicks this window's grid and held() reads it.
    receipt = &open("");
    user.click(receipt->cb_2);
    // EXPECT and not ASSERT, because a fatal gtest assertion needs a function returning void and
    // this one returns a reference.
    EXPECT_TRUE(user.cell_pick(receipt->dw_1, 1, "gys", supplier));
    return reopen();
  }
  w_clrk_xz& reopen() {
    // Row 0 with no column is a double click outside the rows, so it works on the empty grid of a
    // new receipt and also on one that already holds lines.
    user.cell_dblclick(receipt->dw_2, 0, "");
    // The cast gives null both when no window is open under that name and when it is of another
    // type. Either way there is nothing to return a reference to, hence the throw.
    auto* picker = dynamic_cast<w_clrk_xz*>(app.find_open("w_clrk_xz"));
    if (picker == nullptr) throw std::logic_error("the picker did not open");
    return *picker;
  }
  // Rows are positions in the picker's list, counted from 1, not order-line ids. A tick toggles,
  // so giving a row a second time takes its tick off again. A failed ASSERT leaves this helper
  // only, and the calling test runs on.
  void tick(w_clrk_xz& picker, std::initializer_list<long> rows) {
    for (long row : rows) ASSERT_TRUE(user.cell_tick(picker.dw_1, row, "xz")) << row;
  }
  // The order-line ids in grid order, comparable with the picker's "id" column.
  Texts held() const { return column_texts(receipt->dw_2, "cl_rk_sbillno_id"); }

  w_clrk* receipt = nullptr;
};

TEST_F(Picker, OffersTheSuppliersApprovedLinesOpenOnesFirst) {
  w_clrk_xz& picker = new_receipt_picking("G001");
  EXPECT_EQ(picker.khcode, rt::Value("G001"));
  EXPECT_EQ(receipt->khcode, rt::Value("G001")) << "the double click took the header's supplier";
  // Line 10 of G001 is not approved; line 3 is the only one with quantity open.
  EXPECT_EQ(column_texts(picker.dw_1, "id"), (Texts{"3", "4", "1"}));
  EXPECT_EQ(column_texts(picker.dw_1, "rk_sl"), (Texts{"60", "200", "3000"}));
  EXPECT_EQ(column_texts(picker.dw_1, "compute_1"), (Texts{"40", "0", "0"}));
  EXPECT_EQ(column_texts(picker.dw_1, "compute_3"), (Texts{"17188.08", "0", "0"}));
  EXPECT_EQ(column_texts(picker.dw_1, "xz"), (Texts{"0", "0", "0"}));
}

// Six lines go in and three are offered. A NULL and an empty approver both count as not approved,
// and G0011 must not slip in because it begins with G001. A missing material, area or quantity
// does not keep a line out.
TEST_F(Picker, OffersLinesByApproverAndSupplierCodeOnly) {
  sql("DELETE FROM cgd WHERE khbh = 'G001'");
  sql("INSERT INTO cgd (id, lsh, clbh, sl, zs, khbh, shenghe_r) VALUES "
      "(21, 'CG1', 'Z0001', 10, NULL, 'G001', '0001'), "  // nothing received yet, no ordered area
      "(22, 'CG2', 'X999', 5, 3, 'G001', '0001'), "       // material missing from dzyj
      "(23, 'CG3', 'Z0001', NULL, 2, 'G001', '0001'), "   // no ordered quantity
      "(24, 'CG4', 'Z0001', 10, 2, 'G001', NULL), "       // no approver
      "(25, 'CG5', 'Z0001', 10, 2, 'G001', ''), "
      "(26, 'CG6', 'Z0001', 10, 2, 'G0011', '0001')");
  w_clrk_xz& picker = new_receipt_picking("G001");
  EXPECT_EQ(column_texts(picker.dw_1, "id"), (Texts{"22", "21", "23"}));
  EXPECT_EQ(column_texts(picker.dw_1, "compute_1"), (Texts{"5", "10", "null"}));
  EXPECT_EQ(column_texts(picker.dw_1, "compute_3"), (Texts{"3", "0", "2"}));
  EXPECT_EQ(column_texts(picker.dw_1, "dzyj_name"), (Texts{"null", "铜版纸", "铜版纸"}));
  tick(picker, {1, 3});
  user.click(picker.cb_1);
  EXPECT_EQ(held(), (Texts{"22", "23"}));
  EXPECT_TRUE(receipt->dw_2.getitemstring(1, "dzyj_name").is_null());
  EXPECT_TRUE(receipt->dw_2.getitemdecimal(2, "cl_rk_qty").is_null()) << "no ordered quantity, none open";
}

TEST_F(Picker, TheCountUnderTheTicksFollowsEveryTick) {
  w_clrk_xz& picker = new_receipt_picking("G001");
  tick(picker, {1, 3});
  // compute_4 counts over the whole list, so reading it on row 1 is enough. Ticking row 3 again
  // below takes it from 2 to 1.
  EXPECT_EQ(picker.dw_1.getitemdecimal(1, "compute_4"), rt::Value(rt::Decimal(2)));
  tick(picker, {3});
  EXPECT_EQ(picker.dw_1.getitemdecimal(1, "compute_4"), rt::Value(rt::Decimal(1)));
  EXPECT_EQ(column_texts(picker.dw_1, "xz"), (Texts{"1", "0", "0"}));
}

TEST_F(Picker, ConfirmAppendsEveryTickedLineWithItsOrderValuesAndCloses) {
  w_clrk_xz& picker = new_receipt_picking("G001");
  tick(picker, {1, 3});
  user.click(picker.cb_1);
  EXPECT_EQ(app.find_open("w_clrk_xz"), nullptr);
  ASSERT_EQ(held(), (Texts{"3", "1"}));
  const std::pair<const char*, Texts> expected[] = {
      {"cgd_clbh", {"Z0001", "Z0004"}},
      {"cl_rk_clbh", {"Z0001", "Z0004"}},
      {"dzyj_name", {"铜版纸", "白卡纸"}},
      {"cl_rk_sbillno", {"CG2026030001", "CG2026020001"}},
      {"cl_rk_qty", {"40", "0"}},  // a line with nothing open is appended all the same
      {"cl_rk_pf", {"17188.08", "0"}},
      {"dzyj_dw", {"令", "张"}},
      {"cl_rk_clgg", {"157g 787×1092", "300g 787×1092"}},
      {"cl_rk_clys", {"白色", "白色"}},
      {"cgd_sl", {"100", "3000"}},
      {"cl_rk_dj", {"285.5", "1.85"}},
      {"cgd_zs", {"null", "null"}},
      {"cl_rk_lsh", {"null", "null"}},
      {"cl_rk_zt", {"null", "null"}},
  };
  for (const auto& [column, values] : expected) EXPECT_EQ(column_texts(receipt->dw_2, column), values) << column;
  EXPECT_EQ(receipt->zt, rt::Value("new"));
  EXPECT_EQ(receipt->lsh, rt::Value(""));
  EXPECT_TRUE(dialogs.shown().empty());
}

// The appended values are those standing in the picker's row, so text typed there reaches the
// receipt.
TEST_F(Picker, ConfirmTakesTheOrderNumberAsTypedOverInTheList) {
  w_clrk_xz& picker = new_receipt_picking("G001");
  ASSERT_TRUE(user.cell_type(picker.dw_1, 1, "lsh", "CG-TYPED"));
  tick(picker, {1});
  user.click(picker.cb_1);
  EXPECT_EQ(column_texts(receipt->dw_2, "cl_rk_sbillno"), Texts{"CG-TYPED"});
}

TEST_F(Picker, LinesAlreadyHeldAreNotAppendedAgainUntilTheCrossRemovesThem) {
  w_clrk_xz& first = new_receipt_picking("G001");
  tick(first, {1, 2});
  user.click(first.cb_1);
  ASSERT_EQ(held(), (Texts{"3", "4"}));
  w_clrk_xz& second = reopen();
  tick(second, {1, 2, 3});
  user.click(second.cb_1);
  EXPECT_EQ(held(), (Texts{"3", "4", "1"}));

  // The answer has to be queued before the click that removes the line.
  dialogs.queue_answer(1);
  user.cell_click(receipt->dw_2, 1, "compute_1");
  ASSERT_EQ(held(), (Texts{"4", "1"}));
  w_clrk_xz& third = reopen();
  tick(third, {1, 2, 3});
  user.click(third.cb_1);
  EXPECT_EQ(held(), (Texts{"4", "1", "3"}));
}

TEST_F(Picker, ConfirmWithoutTicksClosesAndAppendsNothing) {
  w_clrk_xz& picker = new_receipt_picking("G001");
  user.click(picker.cb_1);
  EXPECT_EQ(app.find_open("w_clrk_xz"), nullptr);
  EXPECT_EQ(receipt->dw_2.rowcount(), 0);
}

// Unlike a filled list without ticks, where the same button closes the picker, an empty list
// leaves it open.
TEST_F(Picker, ConfirmOnAnEmptyListStaysOpenAndExitCloses) {
  w_clrk_xz& picker = new_receipt_picking("W001");  // a supplier without purchase orders
  ASSERT_EQ(picker.dw_1.rowcount(), 0);
  user.click(picker.cb_1);
  EXPECT_NE(app.find_open("w_clrk_xz"), nullptr);
  user.click(picker.cb_2);
  EXPECT_EQ(app.find_open("w_clrk_xz"), nullptr);
  EXPECT_EQ(receipt->dw_2.rowcount(), 0);
  EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(Picker, ExitClosesWithoutAppendingTheTickedLines) {
  w_clrk_xz& picker = new_receipt_picking("G001");
  tick(picker, {1});
  user.click(picker.cb_2);
  EXPECT_EQ(app.find_open("w_clrk_xz"), nullptr);
  EXPECT_EQ(receipt->dw_2.rowcount(), 0);
}

TEST_F(Picker, ConfirmAfterTheReceiptWindowClosedIsAReportedErrorThatAppendsNothing) {
  for (bool opened_again : {false, true}) {
    SCOPED_TRACE(opened_again ? "another receipt window open" : "no receipt window open");
    w_clrk_xz& picker = new_receipt_picking("G001");
    tick(picker, {1});
    user.close(*receipt);
    // Opened after the first receipt is gone, so finding the receipt by its window name alone
    // would hit this one.
    w_clrk* other = opened_again ? &open("") : nullptr;
    // Cleared so that the single dialog counted below can only come from the click. The runtime
    // errors are not cleared between the rounds, which is why only the last one is looked at.
    dialogs.clear();
    user.click(picker.cb_1);
    EXPECT_NE(app.find_open("w_clrk_xz"), nullptr);
    ASSERT_FALSE(app.runtime_errors().empty());
    EXPECT_EQ(app.runtime_errors().back().where, "w_clrk_xz.cb_1.clicked");
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown().back().title, rt::ui::kRuntimeErrorTitle);
    if (other != nullptr) {
      EXPECT_EQ(other->dw_2.rowcount(), 0) << "the new window is not the receipt the picker was opened for";
      user.close(*other);
    }
    // The failed confirm left the picker open; it is closed here so the next round starts with a
    // fresh one.
    user.close(picker);
  }
}

TEST_F(Picker, ResizePlacesItTopLeftAndAClickHighlightsOneRow) {
  w_clrk_xz& picker = new_receipt_picking("G001");
  user.resize(picker, 4389, 1268);
  EXPECT_EQ(picker.x, 0);
  EXPECT_EQ(picker.y, 0);
  user.cell_click(picker.dw_1, 2, "dzyj_name");
  user.cell_click(picker.dw_1, 3, "dzyj_name");
  // getselectedrow(n) looks for the next selected row after n, so 3 from the start and 0 after row
  // 3 together mean that row 3 alone is highlighted.
  EXPECT_EQ(picker.dw_1.getselectedrow(0), 3);
  EXPECT_EQ(picker.dw_1.getselectedrow(3), 0);
  user.cell_click(picker.dw_1, 0, "");
  EXPECT_EQ(picker.dw_1.getselectedrow(0), 3) << "a click outside the rows changes nothing";
}

}  // namespace
}  // namespace purchase_receipts_test
