// The slip save: the checks of driver and dispatch time, a new slip under
// the next number of ccd with the database's unsettled status and listed
// alone, an existing slip written back and listed by the search again, and
// the saves the database refuses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/dispatch_slips/w_ccd_fixture.h"

namespace dispatch_slips_test {
namespace {

// The expected numbers rest on the demo data's six slips, 0000000001 to 0000000006, so the next
// new slip takes 0000000007.
class WCcdSave : public WCcdFixture {};

TEST_F(WCcdSave, ANewSlipIsNumberedStoredUnsettledAndListedAlone) {
  w_ccd& w = new_slip();
  ASSERT_TRUE(user.cell_type(w.dw_2, 1, "je", "260"));
  ASSERT_TRUE(user.click(w.cb_4));
  EXPECT_EQ(told(), kSaved);
  EXPECT_EQ(w.lsh.debug(), "0000000007");
  // The test enters neither zdr, zdsj nor zt, so the save and the database must supply them.
  EXPECT_EQ(stored("0000000007", "ccr, lx, sj, je, zdr, zdsj, zt"),
            "李建国|大货车|2026-03-16 00:00:00|260|张伟|2026-03-16 09:30:00|0");
  EXPECT_EQ(listed(w), std::vector<std::string>{"0000000007"}) << "listed alone, by its stored status";
  EXPECT_EQ(w.dw_1.display_text(1, "zt"), "未结算");
  ASSERT_EQ(w.dw_2.rowcount(), 1);
  EXPECT_FALSE(w.dw_2.getitemdecimal(1, "id").is_null()) << "the form shows the slip as stored";
  EXPECT_EQ(w.dw_2.getitemstring(1, "zt").debug(), "0");
  EXPECT_EQ(w.zt.debug(), "edit");
  EXPECT_EQ(w.cb_2.text, "新增");
  EXPECT_TRUE(w.cb_1.enabled && w.cb_3.enabled);
  EXPECT_GT(w.dw_1.gettaborder("zt"), 0) << "the list's status can be chosen after a save";
  EXPECT_FALSE(db.sqlca().in_write());
}

TEST_F(WCcdSave, ANewSlipTakesTheHighestStoredNumberPlusOne) {
  // The cases share one table: the first save leaves 0000000001 behind, then 0000000041 is added,
  // and 0000000042 follows because the free numbers between are not filled.
  struct Case {
    const char* setup;
    const char* number;
  } cases[] = {{"DELETE FROM ccd", "0000000001"},
               {"INSERT INTO ccd (lsh, ccr) VALUES ('0000000041', '王海')", "0000000042"}};
  for (const Case& c : cases) {
    sql(c.setup);
    w_ccd& w = new_slip();
    ASSERT_TRUE(user.click(w.cb_4));
    EXPECT_EQ(told(), kSaved) << c.number;
    EXPECT_EQ(w.lsh.debug(), c.number);
    EXPECT_EQ(w.dw_2.getitemstring(1, "lsh").debug(), c.number);
    user.close(w);
  }
}

TEST_F(WCcdSave, AnExistingSlipKeepsItsNumberAndTheSearchListsItAgain) {
  w_ccd& w = open("");
  // The chosen status tells this list apart from the one after a new slip: settled 0000000005 and
  // 0000000006 must stay out, unsaved unsettled slips must appear.
  ASSERT_TRUE(user.pick(w.ddlb_2, "未结算"));
  ASSERT_TRUE(user.click(w.cb_1));
  ASSERT_TRUE(user.cell_click(w.dw_1, row_of(w, "0000000002"), "lsh"));
  ASSERT_TRUE(user.cell_type(w.dw_2, 1, "hwmc", "画册成品、样张"));
  // Taken before the save, so that an insert in place of an update would show as one slip more.
  long slips = count("SELECT count(*) FROM ccd");
  ASSERT_TRUE(user.click(w.cb_4));
  EXPECT_EQ(told(), kSaved);
  EXPECT_EQ(stored("0000000002", "hwmc"), "画册成品、样张");
  EXPECT_EQ(count("SELECT count(*) FROM ccd"), slips);
  EXPECT_EQ(listed(w), (std::vector<std::string>{"0000000001", "0000000002", "0000000003", "0000000004"}))
      << "the filter area's search";
  EXPECT_EQ(w.lsh.debug(), "") << "the search leaves no current slip";
  // A search on its own empties the form, so this row shows that the save puts its slip back,
  // though without making it current.
  ASSERT_EQ(w.dw_2.rowcount(), 1);
  EXPECT_EQ(w.dw_2.getitemstring(1, "hwmc").debug(), "画册成品、样张") << "the form shows the saved slip";
  EXPECT_EQ(w.dw_1.getselectedrow(0), 0);
}

TEST_F(WCcdSave, ADriverAndADispatchTimeAreNeeded) {
  // Each case takes something away from a complete slip; "neither" pins the order of the checks,
  // since only the driver's notice may appear.
  struct Case {
    const char* what;
    rt::Value ccr;
    bool sj;
    const char* notice;
  } cases[] = {
      {"no driver", rt::Value(""), true, "系统提示 / 请填写出车人"},
      {"null driver", rt::Value::null(rt::Type::String), true, "系统提示 / 请填写出车人"},
      {"no dispatch time", rt::Value("王海"), false, "系统提示 / 请填写出车时间"},
      {"neither", rt::Value(""), false, "系统提示 / 请填写出车人"},
  };
  long slips = count("SELECT count(*) FROM ccd");
  for (const Case& c : cases) {
    w_ccd& w = new_slip();
    w.dw_2.setitem(1, "ccr", c.ccr);
    if (!c.sj) w.dw_2.setitem(1, "sj", rt::Value::null(rt::Type::DateTime));
    ASSERT_TRUE(user.click(w.cb_4));
    EXPECT_EQ(told(), std::vector<std::string>{c.notice}) << c.what;
    // Still in the new state and without a number: a failed check stops the save before numbering.
    EXPECT_EQ(w.zt.debug(), "new") << c.what;
    EXPECT_EQ(w.lsh.debug(), "") << c.what;
    user.close(w);
  }
  EXPECT_EQ(count("SELECT count(*) FROM ccd"), slips);
}

TEST_F(WCcdSave, AnEmptyFormStoresNothingAndSaysNothing) {
  w_ccd& w = searched();  // outside the new state, before any slip is shown
  ASSERT_TRUE(user.click(w.cb_4));
  ASSERT_TRUE(user.click(w.cb_2));
  w.dw_2.reset();  // a new state whose form lost its row
  ASSERT_TRUE(user.click(w.cb_4));
  // Read once for both saves, so a message from either would fail here.
  EXPECT_TRUE(told().empty());
  EXPECT_TRUE(app.runtime_errors().empty());
  EXPECT_EQ(count("SELECT count(*) FROM ccd"), 6);
}

TEST_F(WCcdSave, ASlipDatedOutsideTheRefreshsYearsIsStoredButNotListed) {
  w_ccd& w = new_slip();
  // Set directly, not through the calendar; the list's date range then leaves out a slip that ccd
  // and the form both hold.
  w.dw_2.setitem(1, "sj", rt::DateTime{{1999, 12, 31}, {}});
  ASSERT_TRUE(user.click(w.cb_4));
  EXPECT_EQ(told(), kSaved);
  EXPECT_EQ(stored("0000000007", "sj"), "1999-12-31 00:00:00");
  EXPECT_TRUE(listed(w).empty());
  EXPECT_EQ(w.dw_2.rowcount(), 1);
}

TEST_F(WCcdSave, AFailedUpdateKeepsTheNewSlipAndTheNextSaveNumbersItAfresh) {
  refuse("refuse_slips", "BEFORE INSERT ON ccd", "disk full");
  w_ccd& w = new_slip();
  ASSERT_TRUE(user.click(w.cb_4));
  EXPECT_EQ(told(), kFailed);
  EXPECT_EQ(results.last("w_ccd.dw_2.dberror"), 1);
  EXPECT_EQ(w.zt.debug(), "new");
  // The number is taken before the insert is tried, so a refused insert leaves it in the window
  // and in the form's row.
  EXPECT_EQ(w.lsh.debug(), "0000000007");
  EXPECT_EQ(w.dw_2.getitemstring(1, "lsh").debug(), "0000000007");
  EXPECT_EQ(w.cb_2.text, "取消");
  EXPECT_FALSE(db.sqlca().in_write());

  allow("refuse_slips", "ccd");
  // With 0000000007 now taken, a retry that kept the form's number would store it twice; reading
  // the highest again gives 0000000008.
  store_slip("0000000007", "王海", "2026-03-10 08:00:00");  // another desk saved meanwhile
  ASSERT_TRUE(user.click(w.cb_4));
  EXPECT_EQ(told(), kSaved);
  EXPECT_EQ(w.lsh.debug(), "0000000008");
  EXPECT_EQ(stored("0000000008", "ccr"), "李建国");
}

TEST_F(WCcdSave, AHighestNumberThatCannotBeReadFailsTheSave) {
  rt::sql::FaultyBackend& faults = faulty_connection();
  w_ccd& w = new_slip();
  // Armed after the window is open and the form filled, so that statements run before the save do
  // not use up the fault.
  faults.fail_statement(1);  // the read of the highest number
  ASSERT_TRUE(user.click(w.cb_4));
  EXPECT_EQ(told(), kFailed);
  EXPECT_EQ(w.lsh.debug(), "");
  EXPECT_EQ(count("SELECT count(*) FROM ccd"), 6);
  EXPECT_FALSE(db.sqlca().in_write());
  ASSERT_TRUE(user.click(w.cb_4));
  EXPECT_EQ(told(), kSaved);
  EXPECT_EQ(w.lsh.debug(), "0000000007");
}

TEST_F(WCcdSave, ANumberingTheDatabaseCannotGiveFailsTheSave) {
  // Each value replaces one slip's number and, compared as text, ranks above 0000000005:
  // 9999999999 plus one needs eleven digits, 00000000AB is no decimal number, and 12345 is short
  // of ten digits.
  for (const char* highest : {"9999999999", "00000000AB", "12345"}) {
    sql("UPDATE ccd SET lsh = '" + std::string(highest) + "' WHERE id = 6");
    w_ccd& w = new_slip();
    ASSERT_TRUE(user.click(w.cb_4));
    EXPECT_EQ(told(), kFailed) << highest;
    EXPECT_EQ(w.zt.debug(), "new") << highest;
    EXPECT_EQ(w.lsh.debug(), "") << highest;
    EXPECT_EQ(count("SELECT count(*) FROM ccd"), 6) << highest;
    EXPECT_FALSE(db.sqlca().in_write()) << highest << ": the lock is given back";
    user.close(w);
  }
}

}  // namespace
}  // namespace dispatch_slips_test
