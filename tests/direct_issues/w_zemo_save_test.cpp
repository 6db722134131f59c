// The issue save: a new bill numbered within cl_ck and logged as 新增 before
// its lines and as 修改 after them; the lines of quantity 0 dropped; the
// header copied into every line; an existing bill saved again; the date
// check; the saves the database refuses; and a number another desk stores
// in the gap the committed 新增 row leaves.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/direct_issues/w_zemo_fixture.h"

namespace direct_issues_test {
namespace {

const std::vector<std::string> kSaved = {"信息提示 / 存盘成功！"};
const std::vector<std::string> kFailed = {"出错提示 / 存盘失败！"};
// The highest number in the demo issues is 0000000003, so the first new bill is expected to get
// 0000000004.
const std::string kAdded4 = "材料出库单编号：0000000004材料出库单新增。";
const std::string kChanged4 = "材料出库单编号：0000000004材料出库单修改。";

// Adds a second connection to the fixture, both to look at what is committed in the middle of a
// save and to store a rival bill there.
class WZemoSave : public WZemoFixture {
 protected:
  // What another desk sees of bill 0000000004 now: its lines, then its log.
  std::string seen_by_another_desk() {
    // Read over the second connection, so lines the saving desk has written but not committed are
    // not counted. The form is "2 | first text second text", or "0 | ..." while no line is
    // committed.
    return test_support::query_value(*other, "SELECT count(*) FROM cl_ck WHERE lsh = '0000000004'").debug() + " | " +
           test_support::rows_text(*other, log_query("0000000004"));
  }
  // The stored lines of a bill: `fields` of each joined by "|", the lines blank-separated.
  std::string stored(const std::string& lsh, const std::string& fields) {
    // Ordered by id, so the lines come in the order they were stored; a null field shows as
    // "null".
    return test_support::rows_text(db.sqlca(),
                                   "SELECT " + fields + " FROM cl_ck WHERE lsh = '" + lsh + "' ORDER BY id");
  }
  // The base class is constructed first, so db is ready when this connection is opened.
  std::unique_ptr<rt::sql::Transaction> other = db.connect_another();
};

TEST_F(WZemoSave, ANewIssueIsLoggedAsAddedBeforeItsLinesAndAsChangedAfterThem) {
  CommitWatch& watch = watched_connection();
  std::string at_added, at_changed;
  // Both callbacks run in the middle of the save, right after the commit of the named log row;
  // they only keep what they see, and the checks follow once the click has returned.
  watch.after_commit_of("新增", [&] { at_added = seen_by_another_desk(); });
  watch.after_commit_of("修改", [&] { at_changed = seen_by_another_desk(); });
  w_zemo& w = open("");
  ASSERT_TRUE(user.click(w.cb_2));
  add_line(w, "Z0001", "10", "285.5");
  add_line(w, "M0001", "0", "42");  // dropped
  add_line(w, "F0002", "");         // no quantity: kept
  ASSERT_TRUE(user.click(w.cb_4));

  EXPECT_EQ(told(), kSaved);
  EXPECT_EQ(at_added, "0 | " + kAdded4) << "the 新增 row is committed before any line is written";
  EXPECT_EQ(at_changed, "2 | " + kAdded4 + " " + kChanged4) << "the 修改 row follows the committed lines";
  // 10 × 285.5 = 2855; without a quantity and a price the amount of F0002 stays null. The stock of
  // 40 is what was there when the line was entered, before this issue takes its 10.
  EXPECT_EQ(stored("0000000004", "clbh, qty, je, rkrq, gys, djr, kc"),
            "Z0001|10|2855|2026-03-16 09:30:00|null|0001|40 F0002|null|null|2026-03-16 09:30:00|null|0001|18")
      << "number, date, no supplier and the saving user in every line";
  EXPECT_EQ(text("SELECT actname || '|' || logid || '|' || begtime FROM OptLog ORDER BY id DESC LIMIT 1"),
            "张伟|0001|2026-03-16 09:30:00");
  // The window shows the saved bill and leaves the new state.
  EXPECT_EQ(w.lsh, rt::Value("0000000004"));
  EXPECT_EQ(w.dw_1.getitemstring(1, "lsh"), rt::Value("0000000004"));
  EXPECT_EQ(w.dw_1.getitemstring(1, "djr"), rt::Value(kUser));
  EXPECT_EQ(w.dw_1.getitemstring(1, "wfcode"), rt::Value(""));
  EXPECT_EQ(column_texts(w.dw_2, "cl_ck_clbh"), (std::vector<std::string>{"Z0001", "F0002"}));
  // The entered line had no id of its own; having one now shows that the grid was loaded again
  // after the save.
  EXPECT_FALSE(w.dw_2.getitemdecimal(1, "cl_ck_id").is_null()) << "read back as stored";
  EXPECT_EQ(w.zt, rt::Value("edit"));
  EXPECT_EQ(w.rkzt, rt::Value("0"));
  EXPECT_EQ(w.cb_2.text, "新增");
  EXPECT_TRUE(w.cb_1.enabled && w.cb_3.enabled);
  EXPECT_EQ(w.dw_1.gettaborder("zt"), 1);
  EXPECT_TRUE(app.runtime_errors().empty());
}

TEST_F(WZemoSave, ANewBillTakesTheHighestIssueNumberPlusOne) {
  // The cases build on one another in the same database. The first empties cl_ck and its save
  // stores 0000000001; the second renames that bill to 41, so 42 follows; the third adds a receipt
  // numbered 900 to cl_rk, which does not count, so 43 follows 42.
  const struct {
    const char* setup;
    const char* number;
  } cases[] = {
      {"DELETE FROM cl_ck", "0000000001"},
      {"UPDATE cl_ck SET lsh = '0000000041' WHERE lsh = '0000000001'", "0000000042"},
      {"INSERT INTO cl_rk (lsh, clbh, qty) VALUES ('0000000900', 'Z0001', 1)", "0000000043"},  // receipts apart
  };
  for (const auto& c : cases) {
    sql(c.setup);
    w_zemo& w = open("");
    ASSERT_TRUE(user.click(w.cb_2));
    add_line(w, "Z0003", "1");
    ASSERT_TRUE(user.click(w.cb_4));
    EXPECT_EQ(told(), kSaved) << c.setup;
    EXPECT_EQ(w.lsh, rt::Value(c.number)) << c.setup;
    EXPECT_EQ(lines_of(c.number), 1) << c.setup;
    user.close(w);
  }
}

TEST_F(WZemoSave, AHighestNumberTheRuleCannotFollowIsRefused) {
  for (const char* highest : {"9999999999", "A000000001"}) {
    sql(std::string("UPDATE cl_ck SET lsh = '") + highest + "' WHERE lsh = '0000000003'");
    // Counted before the save because giving a number commits a 新增 row at once; an unchanged count
    // shows that the refusal comes before that.
    long logged = count("SELECT count(*) FROM OptLog");
    w_zemo& w = new_issue();
    ASSERT_TRUE(user.cell_type(w.dw_2, 1, "cl_ck_qty", "1"));
    ASSERT_TRUE(user.click(w.cb_4));
    EXPECT_EQ(told(), kFailed) << highest;
    EXPECT_EQ(w.zt, rt::Value("new")) << highest;
    EXPECT_EQ(count("SELECT count(*) FROM OptLog"), logged) << highest << ": nothing logged";
    EXPECT_EQ(count("SELECT count(*) FROM cl_ck"), 5) << highest;
    EXPECT_FALSE(db.sqlca().in_write()) << highest;
    user.close(w);
  }
}

TEST_F(WZemoSave, AFailedUpdateKeepsTheAddedRowTheNumberAndTheNewState) {
  // Only inserts into cl_ck are refused, so the 新增 row can still be written to OptLog and
  // committed before the lines fail.
  refuse("refuse_lines", "BEFORE INSERT ON cl_ck", "disk full");
  w_zemo& w = open("");
  ASSERT_TRUE(user.click(w.cb_2));
  add_line(w, "Z0001", "10");
  ASSERT_TRUE(user.click(w.cb_4));
  EXPECT_EQ(told(), kFailed);
  EXPECT_EQ(log_of("0000000004"), kAdded4) << "新增 stays, no 修改";
  EXPECT_EQ(lines_of("0000000004"), 0);
  EXPECT_EQ(w.zt, rt::Value("new"));
  EXPECT_EQ(w.lsh, rt::Value("0000000004"));
  EXPECT_EQ(w.dw_2.getitemstring(1, "cl_ck_lsh"), rt::Value("0000000004")) << "the header copy stays";
  EXPECT_FALSE(db.sqlca().in_write());

  // Saved again once the cause is gone: the same number, and a second 新增 row.
  allow("refuse_lines", "cl_ck");
  // No line was stored under 0000000004, so the number is still free and the second save can use
  // it. The first 新增 row was already committed and the retry writes another, which gives two
  // before the 修改.
  ASSERT_TRUE(user.click(w.cb_4));
  EXPECT_EQ(told(), kSaved);
  EXPECT_EQ(lines_of("0000000004"), 1);
  EXPECT_EQ(log_of("0000000004"), kAdded4 + " " + kAdded4 + " " + kChanged4);
}

TEST_F(WZemoSave, ANumberStoredInTheGapAfterTheAddedRowIsGivenUpForTheNext) {
  CommitWatch& watch = watched_connection();
  // This is the moment between the committed 新增 row and the lines. The other desk has to commit
  // its line too, or the save could not see that the number is taken.
  watch.after_commit_of("新增", [&] {
    ASSERT_EQ(test_support::execute_and_commit(*other,
                                               "INSERT INTO cl_ck (lsh, rkrq, djr, clbh, qty) VALUES ('0000000004', "
                                               "'2026-03-16 09:31:00', '0101', 'Z0003', 7)"),
              0);
  });
  w_zemo& w = open("");
  ASSERT_TRUE(user.click(w.cb_2));
  add_line(w, "Z0001", "10");
  ASSERT_TRUE(user.click(w.cb_4));
  EXPECT_EQ(told(), kSaved);
  EXPECT_EQ(w.lsh, rt::Value("0000000005"));
  EXPECT_EQ(stored("0000000004", "clbh"), "Z0003") << "the other desk's bill keeps its number alone";
  EXPECT_EQ(stored("0000000005", "clbh"), "Z0001");
  EXPECT_EQ(log_of("0000000005"),
            "材料出库单编号：0000000005材料出库单新增。 材料出库单编号：0000000005材料出库单修改。");
  // That row was committed before the number turned out to be taken, so it outlives the change to
  // 0000000005.
  EXPECT_EQ(log_of("0000000004"), kAdded4) << "the number given up keeps its 新增 row";
}

// Another desk stores a line under each number (up to 99) as soon as its 新增
// row is committed: without a bound the save would renumber till then.
TEST_F(WZemoSave, ASaveFindingEachNumberTakenGivesUpAfterFiveAndLogsWhy) {
  // 材料出库单编号： is eight characters long, so the ten digits of the number start at character 9. They
  // always fill ten places, so comparing them as text orders them like numbers.
  const std::string bound = "substr(NEW.nr, 9, 10) < '0000000100'";
  const std::string take =
      "INSERT INTO cl_ck (lsh, rkrq, djr, clbh, qty) VALUES (substr(NEW.nr, 9, 10), "
      "'2026-03-16 09:00:00', '0102', 'M0001', 1)";
  // PostgreSQL needs a trigger function of its own, with the bound tested inside it; the other
  // database takes the condition and the insert directly in the trigger.
  if (db.on_server()) {
    sql("CREATE FUNCTION take_each_number() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN IF " + bound + " THEN " +
        take + "; END IF; RETURN NEW; END $$");
    sql("CREATE TRIGGER take_each_number AFTER INSERT ON OptLog FOR EACH ROW EXECUTE FUNCTION take_each_number()");
  } else {
    sql("CREATE TRIGGER take_each_number AFTER INSERT ON OptLog WHEN " + bound + " BEGIN " + take + "; END");
  }
  std::vector<rt::ui::RuntimeError> logged;
  // The handler writes into a local list, which the checks read after the click; the user only
  // sees the general failure message, the reason goes to the log.
  app.on_logged = [&](const rt::ui::RuntimeError& problem) { logged.push_back(problem); };
  w_zemo& w = open("");
  ASSERT_TRUE(user.click(w.cb_2));
  add_line(w, "Z0001", "10");
  ASSERT_TRUE(user.click(w.cb_4));
  EXPECT_EQ(told(), kFailed);
  // An ASSERT rather than an EXPECT, because back() on an empty list is undefined.
  ASSERT_FALSE(logged.empty());
  // The save tries 0000000004, 5, 6, 7 and 8, finds each one taken and stops; the message names
  // the fifth.
  EXPECT_EQ(logged.back().what, "单据 0000000008 未能存盘：单号已连续 5 次被其他存盘占用");
  // The lines the trigger stores are M0001 with quantity 1, so Z0001 with quantity 10 can only
  // come from this window.
  EXPECT_EQ(count("SELECT count(*) FROM cl_ck WHERE clbh = 'Z0001' AND qty = 10"), 0);
  // Five numbers were tried but one row is left, that of 0000000004, which was committed on its
  // own; the rows of 5 to 8 were part of the transaction that was rolled back.
  EXPECT_EQ(count("SELECT count(*) FROM OptLog WHERE nr LIKE '材料出库单%新增。' AND substr(nr, 9, 10) > '0000000003'"),
            1)
      << "the 新增 rows of the numbers given anew go back with the failed save";
}

TEST_F(WZemoSave, WhenEveryLineIsPrunedOneEmptyLineRemainsAndNothingIsWritten) {
  w_zemo& w = open("");
  ASSERT_TRUE(user.click(w.cb_2));
  add_line(w, "Z0001", "0");
  add_line(w, "M0001", "0");
  long logged = count("SELECT count(*) FROM OptLog");
  ASSERT_TRUE(user.click(w.cb_4));
  // Neither success nor failure is reported: with every line dropped the save ends before a number
  // is given.
  EXPECT_TRUE(told().empty());
  ASSERT_EQ(w.dw_2.rowcount(), 1);
  EXPECT_TRUE(w.dw_2.getitemstring(1, "cl_ck_clbh").is_null()) << "an empty line";
  EXPECT_EQ(w.lsh, rt::Value("")) << "no number given";
  EXPECT_EQ(count("SELECT count(*) FROM OptLog"), logged);

  // Saved again, the empty line is stored with the header and nothing else.
  ASSERT_TRUE(user.click(w.cb_4));
  // The quantity of the empty line is null, not 0, so this time the line is not dropped and the
  // save goes through.
  EXPECT_EQ(told(), kSaved);
  EXPECT_EQ(stored("0000000004", "clbh, qty, djr"), "null|null|0001");
}

TEST_F(WZemoSave, AMissingIssueDateStopsTheSaveBeforeANumberIsGiven) {
  w_zemo& w = new_issue();
  // The date is cleared by setitem, with a null that carries the column's type, so that only the
  // check in the save can stop it.
  w.dw_1.setitem(1, "rkrq", rt::Value::null(rt::Type::DateTime));
  ASSERT_TRUE(user.cell_type(w.dw_2, 1, "cl_ck_qty", "1"));
  long logged = count("SELECT count(*) FROM OptLog");
  ASSERT_TRUE(user.click(w.cb_4));
  EXPECT_EQ(told(), std::vector<std::string>{"系统提示 / 出库时间不能为空"});
  EXPECT_EQ(w.lsh, rt::Value(""));
  EXPECT_EQ(count("SELECT count(*) FROM OptLog"), logged);
  EXPECT_EQ(w.zt, rt::Value("new"));
}

TEST_F(WZemoSave, AnExistingBillIsSavedUnderItsNumberAndLoggedAsChangedOnly) {
  // Set before the window is opened. gs_userid ends up as djr in the lines and the header,
  // sys_user as actname in the log.
  outside::gs_userid = "0002";  // another head-office user saves 刘洋's bill
  outside::sys_user = "李娜";
  w_zemo& w = loaded("0000000002");
  dialogs.queue_answer(1);
  ASSERT_TRUE(user.cell_click(w.dw_2, 2, "compute_1"));  // F0002 removed
  ASSERT_TRUE(user.cell_type(w.dw_2, 1, "cl_ck_qty", "25"));
  add_line(w, "Z0003", "0");  // dropped before it is ever stored
  // Takes away the delete question, so that the next told() holds only what the save reports.
  told();
  ASSERT_TRUE(user.click(w.cb_4));
  EXPECT_EQ(told(), kSaved);
  // The header is copied into the line with the new user in djr, but the issue date keeps its
  // stored value of 2026-03-10.
  EXPECT_EQ(stored("0000000002", "clbh, qty, djr, rkrq"), "B0001|25|0002|2026-03-10 09:00:00");
  EXPECT_EQ(log_of("0000000002"),
            "材料出库单编号：0000000002材料出库单新增。 材料出库单编号：0000000002材料出库单修改。 "
            "材料出库单编号：0000000002材料出库单修改。")
      << "the demo's two rows and this save's 修改";
  EXPECT_EQ(text("SELECT actname FROM OptLog ORDER BY id DESC LIMIT 1"), "李娜");
  EXPECT_EQ(w.dw_1.getitemstring(row_of(w, "0000000002"), "djr"), rt::Value("0002"));
  EXPECT_EQ(w.rkzt, rt::Value("0"));
}

TEST_F(WZemoSave, WithoutAHighlightedBillNothingHappens) {
  w_zemo& w = loaded("0000000002");
  // Takes the highlight off every row while the lines stay loaded, so there is an edit to save but
  // no bill chosen for it.
  w.dw_1.selectrow(0, false);
  ASSERT_TRUE(user.cell_type(w.dw_2, 1, "cl_ck_qty", "25"));
  ASSERT_TRUE(user.click(w.cb_4));
  EXPECT_TRUE(told().empty());
  // The stored quantities of B0001 and F0002; the typed 25 stays in the grid only.
  EXPECT_EQ(stored("0000000002", "qty"), "30 2");
}

}  // namespace
}  // namespace direct_issues_test
