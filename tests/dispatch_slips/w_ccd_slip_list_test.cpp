// The slip list: a click highlights a slip and shows it in the form; its
// status column, editable after a cancel or a save, meets the settlement
// guard of the current slip; its own errors are not answered as handled.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/dispatch_slips/w_ccd_fixture.h"

namespace dispatch_slips_test {
namespace {

class WCcdSlipList : public WCcdFixture {};

TEST_F(WCcdSlipList, AClickShowsTheClickedSlipInTheForm) {
  w_ccd& w = searched();
  ASSERT_TRUE(user.cell_click(w.dw_1, row_of(w, "0000000004"), "ccr"));
  EXPECT_EQ(w.lsh.debug(), "0000000004");
  EXPECT_EQ(w.dw_1.getselectedrow(0), row_of(w, "0000000004"));
  ASSERT_EQ(w.dw_2.rowcount(), 1);
  EXPECT_EQ(w.dw_2.getitemstring(1, "hwmc").debug(), "样书");

  // The header, or the shown slip's own row, leaves the form as it is, edits included.
  ASSERT_TRUE(user.cell_type(w.dw_2, 1, "bz", "改了"));
  ASSERT_TRUE(user.cell_click(w.dw_1, 0, "lsh_t"));
  ASSERT_TRUE(user.cell_click(w.dw_1, row_of(w, "0000000004"), "lsh"));
  EXPECT_EQ(w.dw_2.getitemstring(1, "bz").debug(), "改了");

  // Another slip replaces it without a question.
  ASSERT_TRUE(user.cell_click(w.dw_1, row_of(w, "0000000001"), "lsh"));
  EXPECT_EQ(w.dw_2.getitemstring(1, "lsh").debug(), "0000000001");
  EXPECT_TRUE(told().empty());
}

TEST_F(WCcdSlipList, TheStatusColumnIsReadOnlyUntilACancelOrASave) {
  w_ccd& w = searched();
  ASSERT_TRUE(user.cell_click(w.dw_1, 1, "lsh"));
  EXPECT_FALSE(user.cell_pick(w.dw_1, 1, "zt", "1"));
  w_ccd& editable = editable_list();
  ASSERT_TRUE(user.cell_click(editable.dw_1, 1, "lsh"));
  EXPECT_TRUE(user.cell_pick(editable.dw_1, 1, "zt", "0"));
}

TEST_F(WCcdSlipList, TheGuardJudgesANewStatusByTheCurrentSlipsSettlementRecords) {
  struct Case {
    const char* slip;  // demo: 0000000005 has records, 0000000002 a prepayment of another kind only
    const char* from;
    const char* to;
    const char* notice;  // null: taken
  } cases[] = {
      {"0000000005", "0", "1", nullptr},
      {"0000000005", "1", "0", "系统提示 / 此单已有结算记录,不能为未结算状态"},
      {"0000000002", "1", "0", nullptr},
      {"0000000002", "0", "1", "系统提示 / 此单没有结算记录,只能为未结算或已取消状态"},
  };
  for (const Case& c : cases) {
    sql("UPDATE ccd SET zt = '" + std::string(c.from) + "' WHERE lsh = '" + c.slip + "'");
    w_ccd& w = editable_list();
    long row = row_of(w, c.slip);
    ASSERT_TRUE(user.cell_click(w.dw_1, row, "lsh")) << c.slip;
    results.clear();
    ASSERT_TRUE(user.cell_pick(w.dw_1, row, "zt", c.to)) << c.slip;
    std::string what = std::string(c.slip) + " from " + c.from + " to " + c.to;
    EXPECT_EQ(w.dw_1.getitemstring(row, "zt").debug(), c.notice ? c.from : c.to) << what;
    EXPECT_EQ(told(), c.notice ? std::vector<std::string>{c.notice} : std::vector<std::string>{}) << what;
    EXPECT_EQ(results.last("w_ccd.dw_1.ue_itemchang"), c.notice ? 2 : 0) << what;
    EXPECT_EQ(results.last("w_ccd.dw_1.itemchanged"), c.notice ? HandlerResults::kNotRun : 0) << what;
    EXPECT_EQ(stored(c.slip, "zt"), c.from) << what << ": the list is never written back";
    user.close(w);
  }
}

TEST_F(WCcdSlipList, TheGuardCountsTheCurrentSlipNotTheEditedRow) {
  w_ccd& w = editable_list();
  ASSERT_TRUE(user.cell_click(w.dw_1, row_of(w, "0000000006"), "lsh"));  // settled, with records
  long unsettled = row_of(w, "0000000001");                              // reached without a click: nothing is loaded
  ASSERT_TRUE(user.cell_pick(w.dw_1, unsettled, "zt", "1"));
  EXPECT_EQ(w.dw_1.getitemstring(unsettled, "zt").debug(), "1") << "0000000006's records allow it";
  EXPECT_TRUE(told().empty());
}

TEST_F(WCcdSlipList, ADatabaseErrorOfTheListIsNotAnsweredAsHandled) {
  rt::sql::FaultyBackend& faults = faulty_connection();
  w_ccd& w = open("");
  faults.fail_statement(1);
  ASSERT_TRUE(user.click(w.cb_1));
  EXPECT_EQ(results.last("w_ccd.dw_1.dberror"), 0);
  EXPECT_EQ(w.zt.debug(), "edit") << "the search goes on after a failed retrieve";
}

}  // namespace
}  // namespace dispatch_slips_test
