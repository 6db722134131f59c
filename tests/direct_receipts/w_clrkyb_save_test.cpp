// The direct-receipt save: a new receipt numbered in the receipts' one
// sequence, stored with its header in every line and logged 新增 then 修改;
// the pruning of zero quantities; the checks; an existing bill; the saves
// the database refuses, and a number another desk stores while the 新增 row
// is being committed.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/bill_number.h"
#include "tests/direct_receipts/w_clrkyb_fixture.h"

namespace direct_receipts_test {
namespace {

const std::vector<std::string> kSaved = {"信息提示 / 存盘成功！"};
const std::vector<std::string> kFailed = {"出错提示 / 存盘失败！"};

class WClrkybSave : public WClrkybFixture {
 protected:
  // A new receipt of two lines: 润版液 5 × 12.5 and 橡皮布 2 × 120.5 for 本厂装订车间.
  w_clrkyb& two_line_receipt() {
    // The amounts follow as 5 × 12.5 = 62.5 and 2 × 120.5 = 241. Only the second line gets a
    // receiving unit, so the first one is expected to store null in jgcs.
    w_clrkyb& w = new_receipt("G004");
    add_line(w, "F0001", "5", "12.5");
    long line = add_line(w, "F0002", "2", "120.5");
    EXPECT_TRUE(user.cell_pick(w.dw_2, line, "cl_rk_jgcs", "C002"));
    return w;
  }
  // Flattens the state columns of every purchase order into one string, in id order, so that a
  // comparison before and after a save reveals a change in any of them.
  std::string order_states() {
    return test_support::rows_text(db.sqlca(), "SELECT zt, ddzt FROM cgd ORDER BY id", "", ",");
  }
  // Each line written to cl_rk gets in bz the actions (新增, 修改) the log
  // holds for its bill at that moment.
  void note_the_log_in_each_written_line() {
    // The two backends need different SQL: the server one takes a function plus a row trigger, the
    // other a single trigger with its body inline. Both cut the action out of nr as the two
    // characters before its last one; in a text of 10 characters these are characters 8 and 9.
    // With no matching log row the aggregate gives null, so a line written too early would show
    // null in bz.
    const std::string sql =
        db.on_server()
            ? "CREATE FUNCTION log_seen() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN UPDATE cl_rk SET bz = (SELECT "
              "string_agg(substr(nr, length(nr) - 2, 2), ',' ORDER BY id) FROM OptLog WHERE nr LIKE '%' || NEW.lsh || "
              "'%') WHERE id = NEW.id; RETURN NULL; END $$; CREATE TRIGGER log_seen AFTER INSERT ON cl_rk FOR EACH "
              "ROW EXECUTE FUNCTION log_seen()"
            : "CREATE TRIGGER log_seen AFTER INSERT ON cl_rk BEGIN UPDATE cl_rk SET bz = (SELECT "
              "group_concat(substr(nr, -3, 2)) FROM OptLog WHERE nr LIKE '%' || NEW.lsh || '%') WHERE id = NEW.id; "
              "END";
    // A fatal assertion in a helper leaves only the helper, not the test that called it; the test
    // would then fail again on the bz values it expects.
    ASSERT_TRUE(db.sqlca().backend()->exec(sql)) << db.sqlca().backend()->last_error().text;
  }
};

TEST_F(WClrkybSave, ANewReceiptIsNumberedStoredAndLoggedAddedThenChanged) {
  // What the log holds for the bill at the moment each line is written.
  note_the_log_in_each_written_line();
  // Taken before the save so that the comparison at the end has the untouched states to hold
  // against.
  std::string orders = order_states();
  w_clrkyb& w = two_line_receipt();
  ASSERT_TRUE(user.click(w.cb_4));

  EXPECT_EQ(told(), kSaved);
  // The number is one above the highest lsh already stored, padded with zeros to ten characters.
  EXPECT_EQ(w.lsh, rt::Value("0000000007"));
  // The last field is bz as the trigger filled it. It reads 新增 alone, which proves both halves of
  // the order: the added row was there before the lines, and the changed row was not yet.
  EXPECT_EQ(stored_lines("0000000007", "gys, rkrq, djr, clbh, qty, dj, je, jgcs, zt, ck, bz"),
            "G004|2026-03-16 09:30:00|0001|F0001|5|12.5|62.5|null|0||新增 "
            "G004|2026-03-16 09:30:00|0001|F0002|2|120.5|241|C002|0||新增")
      << "the 新增 row was committed before any line was written";
  EXPECT_EQ(logged(), (std::vector<std::string>{log_text("0000000007", "新增"), log_text("0000000007", "修改")}));
  EXPECT_EQ(test_support::rows_text(
                db.sqlca(), "SELECT actname, logid, begtime FROM OptLog WHERE nr LIKE '%0000000007%' ORDER BY id"),
            "张伟|0001|2026-03-16 09:30:00 张伟|0001|2026-03-16 09:30:00");
  EXPECT_EQ(order_states(), orders) << "no purchase order changes";
  // The window shows the saved bill, still editable.
  EXPECT_EQ(w.dw_1.getitemstring(1, "lsh"), rt::Value("0000000007"));
  EXPECT_EQ(w.dw_1.getitemstring(1, "djr"), rt::Value(kUser));
  // The entered lines carry no id of their own; the database assigns it on insert, so a value here
  // can only have come from a fresh retrieve.
  EXPECT_FALSE(w.dw_2.getitemdecimal(1, "cl_rk_id").is_null()) << "the lines were read again";
  EXPECT_EQ(w.zt, rt::Value("edit"));
  EXPECT_EQ(w.cb_2.text, "新增");
  EXPECT_TRUE(w.cb_3.enabled && w.cb_1.enabled);
  EXPECT_FALSE(w.dw_2.readonly());
  EXPECT_FALSE(db.sqlca().in_write());
}

TEST_F(WClrkybSave, TheNumberFollowsTheHighestOfEitherKindOfReceipt) {
  // The cases build on each other. The first empties the table, so numbering starts at 1 and
  // leaves that receipt behind; the second adds a purchase receipt numbered 41, and the direct
  // receipt must continue from it with 42.
  const struct {
    const char* setup;
    const char* number;
  } cases[] = {
      {"DELETE FROM cl_rk", "0000000001"},
      {"INSERT INTO cl_rk (lsh, gys, sbillno_id, qty) VALUES ('0000000041', 'G001', 3, 1)", "0000000042"},
  };
  for (const auto& c : cases) {
    sql(c.setup);
    w_clrkyb& w = new_receipt("G004");
    add_line(w, "F0001", "1");
    ASSERT_TRUE(user.click(w.cb_4));
    EXPECT_EQ(told(), kSaved) << c.setup;
    EXPECT_EQ(w.lsh, rt::Value(c.number)) << c.setup;
    user.close(w);
  }
}

TEST_F(WClrkybSave, LinesOfQuantityZeroAreDroppedEmptyAndNegativeOnesStay) {
  w_clrkyb& w = new_receipt("G004");
  // Only a quantity equal to zero is pruned. The empty entry becomes null, which is not zero, so
  // of the four lines three are stored, as 5, null and -1.
  for (const char* qty : {"5", "0", "", "-1"}) add_line(w, "F0001", qty);
  ASSERT_TRUE(user.click(w.cb_4));
  EXPECT_EQ(told(), kSaved);
  EXPECT_EQ(stored_lines("0000000007", "qty"), "5 null -1");
}

TEST_F(WClrkybSave, ANewBillOfZeroQuantitiesGetsOneEmptyLineAndNothingElse) {
  w_clrkyb& w = new_receipt("G004");
  add_line(w, "F0001", "0");
  add_line(w, "F0002", "0");
  long lines = count("SELECT count(*) FROM cl_rk");
  // Pruning comes before numbering. Both lines vanish, an empty one takes their place, and the
  // save ends there without a notice, which is why lsh stays empty and the log gets no row.
  ASSERT_TRUE(user.click(w.cb_4));
  EXPECT_TRUE(told().empty());
  ASSERT_EQ(w.dw_2.rowcount(), 1);
  EXPECT_TRUE(w.dw_2.getitemstring(1, "cl_rk_clbh").is_null()) << "an empty line";
  EXPECT_EQ(w.zt, rt::Value("new"));
  EXPECT_EQ(w.lsh, rt::Value("")) << "nothing is numbered";
  EXPECT_TRUE(logged().empty());
  EXPECT_EQ(count("SELECT count(*) FROM cl_rk"), lines);
  EXPECT_FALSE(db.sqlca().in_write());
}

TEST_F(WClrkybSave, AnExistingBillPrunedToNothingIsReplacedByItsEmptyLineOnTheNextSave) {
  w_clrkyb& w = loaded("0000000004");
  // Zeroing both lines changes the grid only; the database rows keep their quantities until an
  // update succeeds.
  for (long line = 1; line <= 2; ++line) ASSERT_TRUE(user.cell_type(w.dw_2, line, "cl_rk_qty", "0"));
  ASSERT_TRUE(user.click(w.cb_4));
  EXPECT_TRUE(told().empty());
  EXPECT_TRUE(logged().empty());
  // The first click has pruned the lines in the window but sent no update, so both rows are still
  // stored.
  EXPECT_EQ(count("SELECT count(*) FROM cl_rk WHERE lsh = '0000000004'"), 2);
  // The line left in the grid has a null quantity, so the second click finds nothing to prune and
  // goes through. It deletes the two old rows and inserts the empty line under the same number.
  ASSERT_TRUE(user.click(w.cb_4));
  EXPECT_EQ(told(), kSaved);
  EXPECT_EQ(stored_lines("0000000004", "clbh, qty, djr"), "null|null|0001");
  // The bill already had its number, so no 新增 row is written, only 修改.
  EXPECT_EQ(logged(), std::vector<std::string>{log_text("0000000004", "修改")});
}

TEST_F(WClrkybSave, HeaderChecksStopTheSaveBeforeAnythingIsLogged) {
  // A second G005 row makes the code ambiguous. The supplier check must find exactly one match, so
  // two are refused with the same notice as none.
  sql("INSERT INTO supplier (suppliercode, suppname) VALUES ('G005', '宁波永丰纸业（重复）')");
  // The event result tells the two kinds of refusal apart: 0 for a missing entry, 1 for a supplier
  // that cannot be resolved. Only in the second kind is the supplier field emptied.
  const struct {
    const char* what;
    rt::Value supplier;
    bool date;
    std::string notice;
    long result;
  } cases[] = {
      {"no supplier", rt::Value::null(rt::Type::String), true, "系统提示 / 请选择供应商", 0},
      {"unknown supplier", "G999", true, "系统提示 / 供应商出错，请重新选择!", 1},
      {"supplier stored twice", "G005", true, "系统提示 / 供应商出错，请重新选择!", 1},
      {"no date", "G004", false, "系统提示 / 入库时间不能为空", 0},
  };
  long lines = count("SELECT count(*) FROM cl_rk");
  for (const auto& c : cases) {
    w_clrkyb& w = new_receipt("G004");
    add_line(w, "F0001", "1");
    w.dw_1.setitem(1, "gys", c.supplier);  // a code the drop-down would not offer
    // The supplier is valid in this case, so the save passes that check and is stopped by the
    // missing date alone.
    if (!c.date) w.dw_1.setitem(1, "rkrq", rt::Value::null(rt::Type::DateTime));
    ASSERT_TRUE(user.click(w.cb_4));
    EXPECT_EQ(told(), std::vector<std::string>{c.notice}) << c.what;
    EXPECT_EQ(results.last("w_clrkyb.cb_4.clicked"), c.result) << c.what;
    if (c.result == 1) {
      EXPECT_EQ(w.dw_1.getitemstring(1, "gys"), rt::Value("")) << c.what << ": supplier emptied";
    }
    EXPECT_EQ(w.zt, rt::Value("new")) << c.what;
    user.close(w);
  }
  // Checked once after all cases: a log row or a stored line from any of them would show here.
  EXPECT_TRUE(logged().empty());
  EXPECT_EQ(count("SELECT count(*) FROM cl_rk"), lines);
}

TEST_F(WClrkybSave, WithoutAHighlightedBillNothingHappensAlsoRightAfterANewBillWasSaved) {
  w_clrkyb& w = two_line_receipt();
  ASSERT_TRUE(user.click(w.cb_4));
  ASSERT_EQ(told(), kSaved);
  // Reading the saved bill back leaves no row of the list selected, and outside entry of a new
  // bill the save works on the selected row.
  ASSERT_EQ(w.dw_1.getselectedrow(0), 0);
  ASSERT_TRUE(user.click(w.cb_4));
  // told() hands out only the notices since it was last read, so an empty result means the second
  // click showed none. The log likewise stays at the two rows of the first save.
  EXPECT_TRUE(told().empty());
  EXPECT_EQ(logged().size(), 2u);
}

TEST_F(WClrkybSave, AnExistingBillSavedByAnotherUserNamesTheSaverAndLogsOneChange) {
  w_clrkyb& w = loaded("0000000004");  // registered by 0201
  ASSERT_TRUE(user.cell_type(w.dw_2, 1, "cl_rk_qty", "12"));
  ASSERT_TRUE(user.click(w.cb_4));
  EXPECT_EQ(told(), kSaved);
  // The first line's price is 85, so its amount moves from 850 to 12 × 85 = 1020. The second line
  // was not edited, yet its djr changes too, because the header is copied into every line before
  // the update.
  EXPECT_EQ(stored_lines("0000000004", "qty, je, djr, ck"), "12|1020|0001|辅料仓库 20|2410|0001|辅料仓库");
  EXPECT_EQ(w.dw_1.getitemstring(row_of(w, "0000000004"), "djr"), rt::Value(kUser));
  EXPECT_EQ(logged(), std::vector<std::string>{log_text("0000000004", "修改")});
}

TEST_F(WClrkybSave, AFailedUpdateKeepsOneAddedRowAndNoChangedRowAndTheRetryLogsAgain) {
  // Only inserts into cl_rk are refused, so the log table still accepts its row and the failure
  // falls between the two log entries.
  refuse("refuse_lines", "BEFORE INSERT ON cl_rk", "disk full");
  w_clrkyb& w = two_line_receipt();
  ASSERT_TRUE(user.click(w.cb_4));
  EXPECT_EQ(told(), kFailed);
  // The added row was committed on its own before the lines were tried, so rolling back the lines
  // does not remove it.
  EXPECT_EQ(logged(), std::vector<std::string>{log_text("0000000007", "新增")});
  EXPECT_EQ(w.zt, rt::Value("new"));
  // The number stays in the window although no line carries it in the database. With zt still new,
  // the next click goes through the new-bill path again.
  EXPECT_EQ(w.lsh, rt::Value("0000000007"));
  EXPECT_EQ(w.dw_2.getitemstring(2, "cl_rk_lsh"), rt::Value("0000000007")) << "the header copy stays";
  EXPECT_TRUE(w.dw_1.getitemstring(1, "lsh").is_null()) << "the header row has no number yet";
  EXPECT_EQ(count("SELECT count(*) FROM cl_rk WHERE lsh = '0000000007'"), 0);
  EXPECT_FALSE(db.sqlca().in_write());

  allow("refuse_lines", "cl_rk");
  ASSERT_TRUE(user.click(w.cb_4));
  EXPECT_EQ(told(), kSaved);
  EXPECT_EQ(count("SELECT count(*) FROM cl_rk WHERE lsh = '0000000007'"), 2);
  // No line was stored under 0000000007, so the retry gets the same number and logs it as added a
  // second time; the changed row follows only once the lines are in.
  EXPECT_EQ(logged(), (std::vector<std::string>{log_text("0000000007", "新增"), log_text("0000000007", "新增"),
                                                log_text("0000000007", "修改")}));
}

TEST_F(WClrkybSave, ANumberingTheRuleCannotGiveIsRefusedBeforeAnythingIsLogged) {
  // The first value has no successor of ten digits, the second holds a letter and cannot be
  // counted up. Each sorts above the fixture's numbers and so becomes the maximum that numbering
  // starts from.
  for (const char* highest : {"9999999999", "0000000A01"}) {
    sql(std::string("INSERT INTO cl_rk (lsh, gys, qty) VALUES ('") + highest + "', 'G001', 1)");
    w_clrkyb& w = two_line_receipt();
    ASSERT_TRUE(user.click(w.cb_4));
    EXPECT_EQ(told(), kFailed) << highest;
    EXPECT_EQ(w.zt, rt::Value("new")) << highest;
    EXPECT_TRUE(logged().empty()) << highest;
    // A count that wrapped round after 9999999999 would show up as this number.
    EXPECT_EQ(count("SELECT count(*) FROM cl_rk WHERE lsh = '0000000000'"), 0) << highest;
    EXPECT_FALSE(db.sqlca().in_write()) << highest;
    // Removed before the next round, otherwise the all-nines number would remain the maximum and
    // the case with the letter would never be reached.
    sql(std::string("DELETE FROM cl_rk WHERE lsh = '") + highest + "'");
    user.close(w);
  }
}

TEST_F(WClrkybSave, ANumberStoredElsewhereWhileTheAddedRowWasCommittedIsGivenUpAndLoggedAnew) {
  // A second connection with its own transaction. It must outlive the click, since the callback
  // uses it by reference while the save is running.
  std::unique_ptr<rt::sql::Transaction> other = db.connect_another();
  // Another desk numbers a purchase receipt and stores it.
  auto purchase_receipt = [&] {
    // The sequence reads the same maximum over cl_rk as the window's save does. With no line
    // stored yet, both arrive at 0000000007.
    const common::BillSequence purchases{"cl_rk", "select max ( lsh ) from cl_rk"};
    std::optional<std::string> number = common::BillNumber::take(*other, purchases);
    ASSERT_EQ(number, "0000000007");
    ASSERT_EQ(other->execute("INSERT INTO cl_rk (lsh, gys, djr, qty, sbillno_id) VALUES (:lsh, 'G001', '0101', 1, 3)",
                             {*number}),
              0);
    // The commit makes the number visible to the window's connection; from then on the save can no
    // longer use it.
    ASSERT_EQ(other->commit(), 0);
  };
  // Right after the COMMIT of the first 新增 row: the moment the save holds no lock.
  watched_connection().after_commit_of("材料入库单新增", purchase_receipt);
  w_clrkyb& w = two_line_receipt();
  ASSERT_TRUE(user.click(w.cb_4));
  EXPECT_EQ(told(), kSaved);
  // The save finds 7 taken when it comes to write the lines, takes 8 and logs an added row for it.
  // The earlier row for 7 is already committed and stays, hence three log rows in all.
  EXPECT_EQ(w.lsh, rt::Value("0000000008"));
  EXPECT_EQ(stored_lines("0000000007", "gys, qty"), "G001|1") << "the other desk's receipt alone";
  EXPECT_EQ(stored_lines("0000000008", "gys, qty"), "G004|5 G004|2");
  EXPECT_EQ(logged(), (std::vector<std::string>{log_text("0000000007", "新增"), log_text("0000000008", "新增"),
                                                log_text("0000000008", "修改")}))
      << "the number the lines got is logged as given";
}

// Quantity and price each fit their columns, their product does not: the
// save is refused on either backend, naming the column, and nothing of the
// bill is stored rounded.
TEST_F(WClrkybSave, AnAmountBeyondItsColumnIsRefusedNamingTheColumn) {
  std::vector<rt::ui::RuntimeError> problems;
  app.on_logged = [&](const rt::ui::RuntimeError& problem) { problems.push_back(problem); };
  w_clrkyb& w = new_receipt("G004");
  // The product is just under 10 to the power of 17, so it has 17 digits before the decimal point.
  add_line(w, "F0001", "999999999999.99", "99999.99");
  ASSERT_FALSE(w.dw_2.getitemdecimal(1, "cl_rk_je").is_null()) << "the amount follows quantity and price";
  ASSERT_TRUE(user.click(w.cb_4));
  EXPECT_EQ(told(), kFailed);
  EXPECT_EQ(count("SELECT count(*) FROM cl_rk WHERE lsh = '0000000007'"), 0);
  EXPECT_EQ(w.zt, rt::Value("new"));
  std::vector<std::string> naming;
  for (const auto& p : problems) {
    // Other problems may be logged as well, so only those naming the amount column are kept, in
    // the order they were reported.
    if (p.what.find("does not fit the column cl_rk_je") != std::string::npos) naming.push_back(p.where + " " + p.what);
  }
  ASSERT_EQ(naming.size(), 2u) << "the line grid's dberror and the bill's failed save";
  // The grid reports first and knows only the column; the bill's own report comes second and adds
  // the number.
  EXPECT_NE(naming[1].find("单据 0000000007 未能存盘"), std::string::npos) << naming[1];
  EXPECT_FALSE(db.sqlca().in_write());
}

// The bill is stored and the user told so; the rows the log refused are
// named, with the bill, in the program's log.
TEST_F(WClrkybSave, LogRowsTheDatabaseRefusesAreNamedInTheProgramsLog) {
  std::vector<std::string> problems;
  app.on_logged = [&](const rt::ui::RuntimeError& problem) { problems.push_back(problem.what); };
  refuse("refuse_log", "BEFORE INSERT ON OptLog", "log full");
  w_clrkyb& w = two_line_receipt();
  ASSERT_TRUE(user.click(w.cb_4));
  EXPECT_EQ(told(), kSaved);
  EXPECT_EQ(count("SELECT count(*) FROM cl_rk WHERE lsh = '0000000007'"), 2);
  std::vector<std::string> gaps;
  for (const std::string& p : problems) {
    // Only the part before the full-width colon is compared, since what follows it is not fixed by
    // this test. A text without that colon would be kept whole.
    if (p.find("操作日志") != std::string::npos) gaps.push_back(p.substr(0, p.find("：")));
  }
  EXPECT_EQ(gaps, (std::vector<std::string>{"单据 0000000007 的操作日志（材料入库单新增）未能写入",
                                            "单据 0000000007 的操作日志（材料入库单修改）未能写入"}));
  EXPECT_FALSE(db.sqlca().in_write());
}

}  // namespace
}  // namespace direct_receipts_test
