// The purchase-receipt save: a new receipt from the picker to its number,
// its stored lines and its purchase orders' state; the checks, the pruning,
// the refresh of a saved bill, and the saves the database refuses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/purchase_receipts/w_clrk_bills_fixture.h"

namespace purchase_receipts_test {
namespace {

using purchase_receipts::w_clrk;

// Drives the receipt window through a scripted user and checks each save from three sides: the
// notices shown, the window's own variables and grids, and the rows in cl_rk and cgd. A test
// typically opens a bill with new_receipt or loaded, changes lines with pick, receive or
// cell_type, and clicks cb_4. Reading told() also empties it, so each check sees just the notices
// since the last reading and the order of those calls matters. The database faults come from
// triggers, a faulty connection or a second connection, and several tests then save again to show
// what the failed attempt left in the window.
const std::vector<std::string> kSaved = {"信息提示 / 存盘成功！"};
const std::vector<std::string> kFailed = {"出错提示 / 存盘失败！"};

class WClrkSave : public WClrkBills {};

TEST_F(WClrkSave, NewReceiptFromThePickerIsNumberedStoredAndCompletesItsOrder) {
  w_clrk& w = new_receipt("G001");
  pick(w, {3});
  ASSERT_EQ(w.dw_2.rowcount(), 1);
  EXPECT_EQ(w.dw_2.getitemdecimal(1, "cl_rk_qty").debug(), "40") << "the open quantity is offered";
  // Far less area than ordered: the order line still counts as received in full.
  ASSERT_TRUE(user.cell_type(w.dw_2, 1, "cl_rk_pf", "1.00"));
  ASSERT_TRUE(user.click(w.cb_4));

  EXPECT_EQ(told(), kSaved);
  EXPECT_EQ(w.lsh.debug(), "0000000007");
  // The row is read from the table, not from the window, so it proves what was committed: quantity
  // 40 and area 1, along with the order number copied from the purchase order.
  EXPECT_EQ(test_support::rows_text(db.sqlca(),
                                    "SELECT lsh, gys, rkrq, djr, qty, pf, sbillno FROM cl_rk "
                                    "WHERE sbillno_id = 3 AND lsh = '0000000007'"),
            "0000000007|G001|2026-03-16 09:30:00|0001|40|1|CG2026030001");
  EXPECT_EQ(cgd(3, "zt"), "1");
  EXPECT_EQ(cgd(3, "ddzt"), "已完成");
  EXPECT_EQ(cgd(4, "ddzt"), "已完成") << "every line of the completed order";
  // The window shows the saved bill: number and registrar in the header row, stored lines in the grid.
  EXPECT_EQ(w.dw_1.getitemstring(1, "lsh").debug(), "0000000007");
  EXPECT_EQ(w.dw_1.getitemstring(1, "djr").debug(), kUser);
  EXPECT_FALSE(w.dw_2.getitemdecimal(1, "cl_rk_id").is_null());
  EXPECT_EQ(w.zt.debug(), "edit");
  // While a new bill is being entered this button reads 取消; the caption changing back shows that
  // the window has left the new state.
  EXPECT_EQ(w.cb_2.text, "新增");
  EXPECT_TRUE(w.cb_3.enabled && w.cb_1.enabled);
  EXPECT_FALSE(w.dw_2.readonly()) << "a new bill counts as not settled";
  EXPECT_TRUE(app.runtime_errors().empty());
}

TEST_F(WClrkSave, NewBillTakesTheHighestStoredNumberPlusOne) {
  struct Case {
    const char* what;
    const char* setup;
    const char* number;
  } cases[] = {
      {"empty table", "DELETE FROM cl_rk", "0000000001"},
      {"highest 0000000123", "UPDATE cl_rk SET lsh = '0000000123' WHERE lsh = '0000000001'", "0000000124"},
  };
  // The cases build on each other. The first leaves bill 0000000001 as the sole row of cl_rk, and
  // the second renames that very row to 0000000123 before asking for the next number.
  for (const auto& c : cases) {
    sql(c.setup);
    w_clrk& w = new_receipt("G003");
    pick(w, {9});
    receive(w, 9, "1");
    ASSERT_TRUE(user.click(w.cb_4)) << c.what;
    EXPECT_EQ(told(), kSaved) << c.what;
    EXPECT_EQ(w.lsh.debug(), c.number) << c.what;
    // The stored number is compared as text, so the padding to ten digits counts: 123 + 1 must be
    // stored as 0000000124.
    EXPECT_EQ(count("SELECT count(*) FROM cl_rk WHERE lsh = '" + std::string(c.number) + "'"), 1) << c.what;
    user.close(w);
  }
}

TEST_F(WClrkSave, TwoHalfReceiptsCompleteAnOrderLineAndALowerQuantityReopensIt) {
  const char* halves[] = {"150", "150"};
  const char* expected_zt[] = {"0", "1"};
  // The state of an order line follows the sum over all bills, not the bill being saved. After the
  // first pass 150 of 300 is received and zt stays 0; after the second it is 300 of 300 and zt
  // becomes 1.
  for (int i = 0; i < 2; ++i) {
    w_clrk& w = new_receipt("G003");
    pick(w, {9});
    receive(w, 9, halves[i]);
    ASSERT_TRUE(user.click(w.cb_4));
    EXPECT_EQ(told(), kSaved);
    EXPECT_EQ(cgd(9, "zt"), expected_zt[i]) << "after receipt " << i + 1;
    EXPECT_EQ(cgd(9, "ddzt"), "新订单") << "the order's other line is still open";
    user.close(w);
  }
  // Bill 0000000001 received its order in full; receiving less reopens line and order.
  ASSERT_EQ(cgd(1, "ddzt"), "已完成");
  w_clrk& w = loaded("0000000001");
  // The line was received with 3000, its full quantity. Saving 2000 must recompute both states
  // downwards, since a completed order is not final.
  receive(w, 1, "2000");
  ASSERT_TRUE(user.click(w.cb_4));
  EXPECT_EQ(told(), kSaved);
  EXPECT_EQ(cgd(1, "zt"), "0");
  EXPECT_EQ(cgd(1, "ddzt"), "新订单");
}

// Traced by starting state: 3 is kept whatever is received. 2 is kept while the line is full but
// turns into 新订单 when 2000 leaves it open. 1 turns into 已完成 when the line is full and stays 1 when
// it is open.
TEST_F(WClrkSave, OrderStatesSetElsewhereAreKeptAsTheirRulesSay) {
  // Bill 0000000001 is the only receipt of order line 1, the only line of its order.
  struct Case {
    const char* ddzt;
    const char* qty;  // 3000 receives the line in full, 2000 leaves it open
    const char* after;
  } cases[] = {
      {"3", "3000", "3"},      {"3", "2000", "3"},      {"2", "3000", "2"},
      {"2", "2000", "新订单"}, {"1", "3000", "已完成"}, {"1", "2000", "1"},
  };
  for (const auto& c : cases) {
    // The state is set afresh for each case because the save before it may have rewritten ddzt.
    sql("UPDATE cgd SET ddzt = '" + std::string(c.ddzt) + "' WHERE id = 1");
    w_clrk& w = loaded("0000000001");
    receive(w, 1, c.qty);
    ASSERT_TRUE(user.click(w.cb_4));
    EXPECT_EQ(told(), kSaved);
    EXPECT_EQ(cgd(1, "ddzt"), c.after) << "ddzt " << c.ddzt << ", quantity " << c.qty;
    user.close(w);
  }
}

TEST_F(WClrkSave, LinesReceivingNeitherQuantityNorAreaAreDropped) {
  w_clrk& w = new_receipt("G001");
  pick(w, {1, 3, 4});
  ASSERT_EQ(w.dw_2.rowcount(), 3);
  // Rows are looked up by order line with line_of, so the test does not depend on the order in
  // which the picked lines land in the grid.
  ASSERT_TRUE(user.cell_type(w.dw_2, line_of(w, 1), "cl_rk_qty", "0"));
  ASSERT_TRUE(user.cell_type(w.dw_2, line_of(w, 1), "cl_rk_pf", "0"));
  ASSERT_TRUE(user.cell_type(w.dw_2, line_of(w, 3), "cl_rk_qty", "0"));
  // Typing an empty text gives a null, which is not the same as 0. The three lines try 0 with 0, 0
  // with null, and null with 0.
  ASSERT_TRUE(user.cell_type(w.dw_2, line_of(w, 3), "cl_rk_pf", ""));
  ASSERT_TRUE(user.cell_type(w.dw_2, line_of(w, 4), "cl_rk_qty", ""));
  ASSERT_TRUE(user.cell_type(w.dw_2, line_of(w, 4), "cl_rk_pf", "0"));
  ASSERT_TRUE(user.click(w.cb_4));
  EXPECT_EQ(told(), kSaved);
  EXPECT_EQ(stored_lines("lsh = '0000000007'", "sbillno_id, qty, pf"), "3:0:null 4:null:0")
      << "0 and 0 is dropped; 0 with an empty area, or an empty quantity with 0, stays";
}

TEST_F(WClrkSave, AllLinesPrunedLeavesOneEmptyLineAndWritesNothing) {
  w_clrk& w = new_receipt("G001");
  pick(w, {3});
  ASSERT_TRUE(user.cell_type(w.dw_2, 1, "cl_rk_qty", "0"));
  ASSERT_TRUE(user.cell_type(w.dw_2, 1, "cl_rk_pf", "0"));
  // Counted before the click, so the comparison afterwards does not depend on how many lines the
  // fixture stores.
  long lines_before = count("SELECT count(*) FROM cl_rk");
  ASSERT_TRUE(user.click(w.cb_4));
  // Neither the success nor the failure notice appears: the save ends quietly when pruning leaves
  // nothing to store.
  EXPECT_TRUE(told().empty());
  ASSERT_EQ(w.dw_2.rowcount(), 1);
  EXPECT_TRUE(w.dw_2.getitemdecimal(1, "cl_rk_sbillno_id").is_null()) << "an empty line";
  EXPECT_EQ(count("SELECT count(*) FROM cl_rk"), lines_before);
  EXPECT_EQ(w.zt.debug(), "new");
  EXPECT_EQ(w.lsh.debug(), "") << "no number is given";
  // The early end must also leave no write transaction open, or other desks would have to wait for
  // this window.
  EXPECT_FALSE(db.sqlca().in_write()) << "nothing holds the write lock";
}

TEST_F(WClrkSave, AnExistingBillPrunedToNothingIsDeletedByTheNextSave) {
  w_clrk& w = loaded("0000000002");
  // Both stored lines are set to zero quantity and zero area, so the first save prunes the bill
  // completely.
  for (long line = 1; line <= 2; ++line) {
    ASSERT_TRUE(user.cell_type(w.dw_2, line, "cl_rk_qty", "0"));
    ASSERT_TRUE(user.cell_type(w.dw_2, line, "cl_rk_pf", "0"));
  }
  ASSERT_TRUE(user.click(w.cb_4));
  EXPECT_TRUE(told().empty());
  // The removals exist just in the window at this point. The first click stopped after pruning, so
  // the two rows are still in the table.
  EXPECT_EQ(count("SELECT count(*) FROM cl_rk WHERE lsh = '0000000002'"), 2) << "nothing written yet";
  // The second click finds the one empty line in the grid. Its area is null, not 0, so it is not
  // pruned and this time the save goes on to write.
  ASSERT_TRUE(user.click(w.cb_4));
  EXPECT_EQ(told(), kSaved);
  EXPECT_EQ(stored_lines("lsh = '0000000002'", "sbillno_id, qty, pf"), "0:0:null")
      << "the empty line is stored without an order line, and the pruned lines are deleted";
  EXPECT_EQ(cgd(3, "zt"), "0");
  EXPECT_EQ(cgd(4, "zt"), "0") << "no receipt refers to order line 4 any more";
}

TEST_F(WClrkSave, HeaderChecksStopTheSaveWithTheirNotice) {
  // A second row with code G005 makes the supplier lookup ambiguous; the save treats that like an
  // unknown code.
  sql("INSERT INTO supplier (suppliercode, suppname) VALUES ('G005', '宁波永丰纸业（重复）')");
  struct Case {
    const char* what;
    rt::Value supplier;
    bool date;
    std::string notice;
    // The value the click returns: 0 when a required field is missing, 1 when a supplier is given
    // but does not match exactly one stored supplier.
    long result;
  } cases[] = {
      {"no supplier", rt::Value::null(rt::Type::String), true, "系统提示 / 请选择供应商", 0},
      {"unknown supplier", "G999", true, "系统提示 / 供应商出错，请重新选择!", 1},
      {"supplier stored twice", "G005", true, "系统提示 / 供应商出错，请重新选择!", 1},
      {"no date", "G001", false, "系统提示 / 入库时间不能为空", 0},
  };
  long lines_before = count("SELECT count(*) FROM cl_rk");
  for (const auto& c : cases) {
    w_clrk& w = open("");
    ASSERT_TRUE(user.click(w.cb_2));
    w.dw_1.setitem(1, "gys", c.supplier);  // a code the drop-down would not offer
    if (!c.date) w.dw_1.setitem(1, "rkrq", rt::Value::null(rt::Type::DateTime));
    // The grid gets a line so that the header is what this save is stopped by, not an empty grid.
    w.dw_2.insertrow(0);
    ASSERT_TRUE(user.click(w.cb_4));
    // Exactly one notice is expected, so the first failing check must end the save.
    EXPECT_EQ(told(), std::vector<std::string>{c.notice}) << c.what;
    EXPECT_EQ(results.last("w_clrk.cb_4.clicked"), c.result) << c.what;
    if (c.result == 1) {
      EXPECT_EQ(w.dw_1.getitemstring(1, "gys").debug(), "") << c.what << ": supplier emptied";
    }
    EXPECT_EQ(w.zt.debug(), "new") << c.what;
    user.close(w);
  }
  EXPECT_EQ(count("SELECT count(*) FROM cl_rk"), lines_before);
}

TEST_F(WClrkSave, WithoutAHighlightedBillNothingHappens) {
  w_clrk& w = searched();
  // Row 0 means that no row is highlighted: searching lists the bills but selects none, which is
  // the state under test.
  ASSERT_EQ(w.dw_1.getselectedrow(0), 0);
  ASSERT_TRUE(user.click(w.cb_4));
  EXPECT_TRUE(told().empty());
  EXPECT_EQ(w.lsh.debug(), "");
}

// The line grid leaves a refused value to the DataWindow: it is told, the
// line keeps its quantity, and the save goes through with it, whether the
// value was refused on leaving the cell or only by the save's own accept.
TEST_F(WClrkSave, ARefusedQuantityIsToldAndTheSaveStoresTheOldOne) {
  struct Case {
    const char* what;
    bool leaves_the_cell;
    const char* supplier;
    long order_line;
    const char* offered;
  } cases[] = {{"typed and left", true, "G001", 3, "40"}, {"still in the cell", false, "G003", 9, "300"}};
  const std::string refused = "系统提示 / “入库数量”不接受“abc”，已恢复原值。";
  for (const auto& c : cases) {
    w_clrk& w = new_receipt(c.supplier);
    pick(w, {c.order_line});
    // cell_type finishes the edit, so the refusal comes at once. cell_keystroke leaves the text
    // pending in the cell, so the save is the first to try to accept it.
    if (c.leaves_the_cell) {
      ASSERT_TRUE(user.cell_type(w.dw_2, 1, "cl_rk_qty", "abc")) << c.what;
      EXPECT_EQ(told(), std::vector<std::string>{refused}) << c.what;
      EXPECT_EQ(w.dw_2.getitemdecimal(1, "cl_rk_qty").debug(), c.offered) << c.what;
    } else {
      ASSERT_TRUE(user.cell_keystroke(w.dw_2, 1, "cl_rk_qty", "abc")) << c.what;
    }
    ASSERT_TRUE(user.click(w.cb_4)) << c.what;
    std::vector<std::string> expected = kSaved;
    // With the text still pending, one click gives two notices in this order: the refusal while
    // accepting the cell, then the success of the save.
    if (!c.leaves_the_cell) expected.insert(expected.begin(), refused);
    EXPECT_EQ(told(), expected) << c.what;
    EXPECT_EQ(stored_lines("lsh = '" + w.lsh.as_string() + "'", "qty"), c.offered) << c.what;
    user.close(w);
  }
}

// The user reads "存盘失败！"; the log keeps why, naming the bill.
TEST_F(WClrkSave, TheDatabasesReasonForAFailedSaveIsLoggedWithTheBill) {
  std::vector<rt::ui::RuntimeError> logged;
  app.on_logged = [&](const rt::ui::RuntimeError& problem) { logged.push_back(problem); };
  faulty_connection().fail_commit();
  w_clrk& w = new_receipt("G001");
  pick(w, {3});
  ASSERT_TRUE(user.click(w.cb_4));
  EXPECT_EQ(told(), kFailed);
  ASSERT_FALSE(logged.empty());
  EXPECT_EQ(logged.back().where, "w_clrk.cb_4.clicked");
  // The bill number is already assigned when the COMMIT fails, so the log can name it although no
  // row with that number was kept.
  EXPECT_NE(logged.back().what.find("单据 0000000007 未能存盘："), std::string::npos) << logged.back().what;
  EXPECT_GT(logged.back().what.size(), std::string("单据 0000000007 未能存盘：").size()) << "with the reason";
}

TEST_F(WClrkSave, AFailedUpdateKeepsTheNewBillItsNumberAndItsLines) {
  // The refusal hits the INSERT itself, after the number has been worked out and before any line
  // is stored.
  refuse("refuse_lines", "BEFORE INSERT ON cl_rk", "disk full");
  w_clrk& w = new_receipt("G003");
  pick(w, {8, 9});
  ASSERT_TRUE(user.click(w.cb_4));
  EXPECT_EQ(told(), kFailed);
  EXPECT_EQ(w.zt.debug(), "new");
  EXPECT_EQ(w.cb_2.text, "取消");
  // The number stays in the window variable and in the lines, but the header row gets it just on
  // success. A retry therefore reuses 0000000007 and does not take another number.
  EXPECT_EQ(w.lsh.debug(), "0000000007");
  EXPECT_EQ(w.dw_2.rowcount(), 2);
  EXPECT_EQ(w.dw_2.getitemstring(2, "cl_rk_lsh").debug(), "0000000007") << "the header copy stays";
  EXPECT_TRUE(w.dw_1.getitemstring(1, "lsh").is_null()) << "the header row has no number yet";
  EXPECT_EQ(count("SELECT count(*) FROM cl_rk WHERE lsh = '0000000007'"), 0);
  EXPECT_FALSE(db.sqlca().in_write());

  // Once the cause is gone the same save goes through, under the same number.
  allow("refuse_lines", "cl_rk");
  ASSERT_TRUE(user.click(w.cb_4));
  EXPECT_EQ(told(), kSaved);
  // Both lines are stored by the retry, so the failed update must have left them marked as still
  // to be inserted.
  EXPECT_EQ(count("SELECT count(*) FROM cl_rk WHERE lsh = '0000000007'"), 2);
}

// A COMMIT the database refuses after the update went through: the save
// rolls back, and the next 保存 sends every line again.
TEST_F(WClrkSave, ARefusedCommitIsRolledBackAndTheNextSaveWritesTheNewBill) {
  rt::sql::FaultyBackend& faults = faulty_connection();
  w_clrk& w = new_receipt("G003");
  pick(w, {8, 9});
  // The fault applies to one COMMIT. The second click below succeeds without anything being reset.
  faults.fail_commit();
  ASSERT_TRUE(user.click(w.cb_4));
  EXPECT_EQ(told(), kFailed);
  EXPECT_EQ(w.zt.debug(), "new");
  EXPECT_EQ(count("SELECT count(*) FROM cl_rk WHERE sbillno_id IN (8, 9)"), 0);
  EXPECT_FALSE(db.sqlca().in_write());

  ASSERT_TRUE(user.click(w.cb_4));
  EXPECT_EQ(told(), kSaved);
  EXPECT_EQ(w.lsh.debug(), "0000000007");
  EXPECT_EQ(stored_lines("sbillno_id IN (8, 9)", "sbillno_id, lsh"), "8:0000000007 9:0000000007");
  EXPECT_EQ(cgd(9, "zt"), "1") << "the upkeep ran after the second save";
}

// The bill carries one changed line and one removed line, the two kinds of pending work that would
// be lost if the window marked its rows as stored before the COMMIT succeeded.
TEST_F(WClrkSave, ARefusedCommitKeepsTheChangesAndRemovalsOfAStoredBillForTheNextSave) {
  rt::sql::FaultyBackend& faults = faulty_connection();
  w_clrk& w = loaded("0000000002");
  receive(w, 4, "150");
  // The answer has to be queued before the click, because the cross asks for confirmation at once.
  dialogs.queue_answer(1);
  ASSERT_TRUE(user.cell_click(w.dw_2, line_of(w, 3), "compute_1"));
  // Discards the confirmation question, so that the next reading holds just the outcome of the
  // save.
  told();
  faults.fail_commit();
  ASSERT_TRUE(user.click(w.cb_4));
  EXPECT_EQ(told(), kFailed);
  EXPECT_EQ(stored_lines("lsh = '0000000002'", "sbillno_id, qty"), "3:60 4:200");

  ASSERT_TRUE(user.click(w.cb_4));
  EXPECT_EQ(told(), kSaved);
  EXPECT_EQ(stored_lines("lsh = '0000000002'", "sbillno_id, qty"), "4:150");
  EXPECT_EQ(cgd(4, "zt"), "0") << "150 of 200 received: the upkeep ran after the second save";
}

TEST_F(WClrkSave, ANumberingTheDatabaseCannotGiveFailsTheSave) {
  // Neither value has a usable successor: 9999999999 + 1 needs eleven digits where a number has
  // ten, and 00000000AB is not a number.
  const char* highest[] = {"9999999999", "00000000AB"};
  for (const char* stored : highest) {
    sql("UPDATE cl_rk SET lsh = '" + std::string(stored) + "' WHERE lsh = '0000000006'");
    w_clrk& w = new_receipt("G003");
    pick(w, {9});
    ASSERT_TRUE(user.click(w.cb_4));
    EXPECT_EQ(told(), kFailed) << stored;
    EXPECT_EQ(w.zt.debug(), "new") << stored;
    // Unlike a failed update, this failure comes before a number exists, so lsh stays empty.
    EXPECT_EQ(w.lsh.debug(), "") << stored;
    EXPECT_EQ(w.dw_2.rowcount(), 1) << stored;
    EXPECT_EQ(count("SELECT count(*) FROM cl_rk WHERE sbillno_id = 9"), 0) << stored;
    EXPECT_FALSE(db.sqlca().in_write()) << stored << ": the lock is given back";
    // Puts the number back, because the next case finds its row by 0000000006 and needs its own
    // value to be the highest.
    sql("UPDATE cl_rk SET lsh = '0000000006' WHERE lsh = '" + std::string(stored) + "'");
    user.close(w);
  }
}

TEST_F(WClrkSave, ABillThatIsNotUnsettledBecomesReadOnlyWithDeleteDisabled) {
  struct Case {
    const char* what;
    // Quotes are part of the text, so that NULL can be put into the same statement as the quoted
    // states.
    const char* zt;  // SQL literal
    bool editable;
  } cases[] = {
      {"未结算", "'0'", true},  {"结算中", "'1'", false}, {"已结算", "'2'", false},
      {"已取消", "'3'", false}, {"empty", "NULL", false},
  };
  for (const auto& c : cases) {
    sql(std::string("UPDATE cl_rk SET zt = ") + c.zt + " WHERE lsh = '0000000002'");
    w_clrk& w = loaded("0000000002");
    ASSERT_TRUE(user.click(w.cb_4)) << c.what;
    // The save itself succeeds in all five states. What differs is how the window is left
    // afterwards: a null state is treated as not editable, just like 1, 2 and 3.
    EXPECT_EQ(told(), kSaved) << c.what;
    EXPECT_EQ(w.dw_2.readonly(), !c.editable) << c.what;
    EXPECT_EQ(w.cb_3.enabled, c.editable) << c.what;
    // cell_type reports whether the cell took the text, so this tests the effect of the read-only
    // setting and not just the flag.
    EXPECT_EQ(user.cell_type(w.dw_2, 1, "cl_rk_bz", "备注"), c.editable) << c.what;
    EXPECT_TRUE(w.cb_4.enabled) << c.what;
    user.close(w);
  }
}

// A stored line leaves bill 0000000002 while another bill still receives
// part of its order line: that order line must reopen, and its order too.
class WClrkRemovedLine : public WClrkBills {
 protected:
  void SetUp() override {
    WClrkBills::SetUp();
    w_clrk& other = new_receipt("G001");
    pick(other, {3});  // the 40 still open: with bill 0000000002's 60 the line is received in full
    ASSERT_TRUE(user.click(other.cb_4));
    ASSERT_EQ(told(), kSaved);
    ASSERT_EQ(cgd(3, "zt"), "1");
    user.close(other);
  }

  void expect_reopened(w_clrk& w) {
    ASSERT_TRUE(user.click(w.cb_4));
    EXPECT_EQ(told(), kSaved);
    EXPECT_EQ(count("SELECT count(*) FROM cl_rk WHERE lsh = '0000000002'"), 1);
    EXPECT_EQ(cgd(3, "zt"), "0") << "40 of 100 received";
    EXPECT_EQ(cgd(3, "ddzt"), "新订单");
    EXPECT_EQ(cgd(4, "ddzt"), "新订单");
    EXPECT_EQ(cgd(4, "zt"), "1") << "the bill's remaining line is still received in full";
  }
};

TEST_F(WClrkRemovedLine, ByTheCross) {
  w_clrk& w = loaded("0000000002");
  dialogs.queue_answer(1);
  ASSERT_TRUE(user.cell_click(w.dw_2, line_of(w, 3), "compute_1"));
  ASSERT_EQ(told(), std::vector<std::string>{"系统提示 / 是否确认删除此条记录"});
  expect_reopened(w);
}

TEST_F(WClrkRemovedLine, ByThePruning) {
  w_clrk& w = loaded("0000000002");
  // Zero in both cells marks the line for pruning; it leaves the grid during the save, not before
  // it.
  ASSERT_TRUE(user.cell_type(w.dw_2, line_of(w, 3), "cl_rk_qty", "0"));
  ASSERT_TRUE(user.cell_type(w.dw_2, line_of(w, 3), "cl_rk_pf", "0"));
  expect_reopened(w);
}

// The lines and the order states they give are stored together or not at
// all; once the fault is gone the same save goes through.
TEST_F(WClrkSave, AnUpkeepStatementTheDatabaseRefusesRollsTheSaveBack) {
  // The trigger fires on the order state, which is written after the lines. The INSERT has already
  // worked when the save fails, so the rollback has to undo it.
  refuse("order_state_locked", "BEFORE UPDATE OF ddzt ON cgd", "order states are locked");
  w_clrk& w = new_receipt("G001");
  pick(w, {3});
  ASSERT_TRUE(user.click(w.cb_4));
  EXPECT_EQ(told(), (std::vector<std::string>{"出错提示 / 存盘失败！"}));
  EXPECT_EQ(count("SELECT count(*) FROM cl_rk WHERE lsh = '0000000007'"), 0) << "no line is stored";
  EXPECT_EQ(cgd(3, "zt"), "0") << "no state the lines would give is stored";
  // One failure must be recorded once, under the button's own event and with the database's text.
  ASSERT_EQ(app.runtime_errors().size(), 1u);
  EXPECT_EQ(app.runtime_errors()[0].where, "w_clrk.cb_4.clicked");
  EXPECT_NE(app.runtime_errors()[0].what.find("order states are locked"), std::string::npos)
      << app.runtime_errors()[0].what;
  EXPECT_FALSE(db.sqlca().in_write());
  EXPECT_EQ(w.zt.debug(), "new") << "the window stays as the save left it, to save again";
  allow("order_state_locked", "cgd");
  ASSERT_TRUE(user.click(w.cb_4));
  EXPECT_EQ(told(), kSaved);
  EXPECT_EQ(count("SELECT count(*) FROM cl_rk WHERE lsh = '0000000007'"), 1);
  EXPECT_EQ(cgd(3, "zt"), "1");
}

}  // namespace
}  // namespace purchase_receipts_test

namespace purchase_receipts_test {
namespace {

// Another desk changes or deletes a line after this window loaded it: the
// save must not overwrite that change silently.
TEST_F(WClrkSave, ALineChangedOrDeletedElsewhereSinceLoadingFailsTheSave) {
  const struct {
    const char* elsewhere;
    const char* stored_after;
  } cases[] = {
      {"UPDATE cl_rk SET qty = 55 WHERE id = 2", "55"},
      {"DELETE FROM cl_rk WHERE id = 2", "null"},
  };
  for (const auto& c : cases) {  // in this order: the second starts from what the first left
    SCOPED_TRACE(c.elsewhere);
    w_clrk& w = loaded("0000000002");
    ASSERT_TRUE(user.cell_type(w.dw_2, 1, "cl_rk_qty", "70"));
    // A second connection plays the other desk. It must commit after the window has loaded the
    // bill and before the click, or there would be no conflict to detect.
    std::unique_ptr<rt::sql::Transaction> other = db.connect_another();
    ASSERT_EQ(test_support::execute_and_commit(*other, c.elsewhere), 0) << other->sqlerrtext;
    ASSERT_TRUE(user.click(w.cb_4));
    EXPECT_EQ(told(), std::vector<std::string>{"出错提示 / 存盘失败！"});
    // A deleted row reads as null here, so the second case also shows that the save did not insert
    // the line again.
    EXPECT_EQ(text("SELECT qty FROM cl_rk WHERE id = 2"), c.stored_after) << "the other desk's work stands";
    EXPECT_EQ(w.dw_2.getitemdecimal(1, "cl_rk_qty"), rt::Value(rt::Decimal(70))) << "the edit is kept to look at";
    EXPECT_FALSE(db.sqlca().in_write());
    user.close(w);
  }
}

}  // namespace
}  // namespace purchase_receipts_test
