// The dispatch-slip window itself: its controls in their order, the access
// modes, the date range preset from the stored dispatch times, the layout
// following the window's size, the active list and 退出.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/dispatch_slips/w_ccd_fixture.h"

namespace dispatch_slips_test {
namespace {

// Drives the window as a user would: each test opens it through the fixture with an access mode,
// reads its public controls and acts on them through the simulated user. Opening is what sets the
// captions, buttons and date range, so a test that needs other slips changes the stored ones
// before it calls open. No test touches the returned reference once its window has closed.
class WCcdWindow : public WCcdFixture {};

TEST_F(WCcdWindow, OpensWithItsControlsInOrderAndNothingListed) {
  w_ccd& w = open("");
  std::vector<std::string> names;
  for (const rt::ui::Control* c : w.control) names.push_back(c->name());
  const std::vector<std::string> kOrder = {"cb_7", "ddlb_3", "st_6",  "st_5", "ddlb_2", "cb_6",   "cb_5", "cb_4",
                                           "cb_3", "cb_2",   "dw_2",  "st_4", "uo_3",   "ddlb_1", "uo_2", "st_3",
                                           "dw_1", "cb_1",   "sle_1", "st_2", "st_1",   "gb_1"};
  // The comparison below takes the first 22 names, which would run past the end of a shorter list,
  // so a short list has to stop the test here. Controls beyond the 22 are allowed.
  ASSERT_GE(names.size(), kOrder.size());
  EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + kOrder.size()), kOrder);
  EXPECT_EQ(w.title, "出车单管理");
  EXPECT_EQ(w.ddlb_2.items(), (std::vector<std::string>{"", "已结算", "未结算"}));
  EXPECT_EQ(w.ddlb_3.totalitems(), 0);
  EXPECT_FALSE(w.st_5.visible);
  EXPECT_FALSE(w.ddlb_1.visible);
  EXPECT_EQ(w.dw_1.rowcount(), 0) << "nothing is listed before the first search";
  EXPECT_EQ(w.zt.debug(), "");
  EXPECT_EQ(w.lsh.debug(), "");
}

TEST_F(WCcdWindow, TheAccessModeDecidesTheButtons) {
  struct Case {
    rt::Value mode;
    bool editing, approving;
  } cases[] = {{"visit", false, false},
               {"sh", false, true},
               {"", true, false},
               {"edit", true, false},
               {rt::Value::null(rt::Type::String), true, false}};
  for (const Case& c : cases) {
    w_ccd& w = open(c.mode);
    std::string mode = c.mode.debug();
    EXPECT_EQ(w.is_type, c.mode) << mode;
    EXPECT_EQ(w.cb_2.enabled, c.editing) << mode;
    EXPECT_EQ(w.cb_3.enabled, c.editing) << mode;
    EXPECT_EQ(w.cb_4.enabled, c.editing) << mode;
    EXPECT_EQ(w.cb_7.enabled, c.approving) << mode;
    EXPECT_FALSE(w.cb_7.visible) << mode;
    EXPECT_TRUE(w.cb_1.enabled && w.cb_5.enabled && w.cb_6.enabled) << mode;
    // Closed so that the next mode opens a window of its own instead of meeting one still open.
    user.close(w);
  }
}

TEST_F(WCcdWindow, TheDateRangeRunsFromTheEarliestToTheLatestDispatch) {
  store_slip("0000000007", "王海", "2026-04-02 22:00:00");
  w_ccd& w = open("");
  EXPECT_EQ(w.uo_2.of_getdate().debug(), "2026-03-02");
  // Only the date of the stored 22:00 reaches the picker, yet the search below still lists that
  // slip, so its upper bound has to take in the whole last day.
  EXPECT_EQ(w.uo_3.of_getdate().debug(), "2026-04-02");
  // The other filters left empty, every slip is listed.
  ASSERT_TRUE(user.click(w.cb_1));
  EXPECT_EQ(w.dw_1.rowcount(), 7);
}

TEST_F(WCcdWindow, WithoutSlipsThePickersShowNoDateAndTheSearchListsNothing) {
  sql("DELETE FROM ccd");
  w_ccd& w = open("");
  // An empty table has no earliest or latest time. The pickers then give null, and the search has
  // to cope with null bounds without recording a runtime error.
  EXPECT_TRUE(w.uo_2.of_getdate().is_null());
  EXPECT_TRUE(w.uo_3.of_getdate().is_null());
  ASSERT_TRUE(user.click(w.cb_1));
  EXPECT_EQ(w.dw_1.rowcount(), 0);
  EXPECT_TRUE(app.runtime_errors().empty());
}

TEST_F(WCcdWindow, TheListsAndButtonsFollowTheWindowsSize) {
  w_ccd& w = open("");
  ASSERT_TRUE(user.resize(w, 4002, 2464));
  // At 4002 by 2464, dw_1 becomes 2215 wide, dw_2 3902 wide and 1400 high, and the six buttons
  // below start at 3402.
  EXPECT_EQ(w.dw_1.width, 4002 - 987 - 800);
  EXPECT_EQ(w.dw_2.width, 4002 - 100);
  EXPECT_EQ(w.gb_1.width, w.dw_2.width);
  EXPECT_EQ(w.dw_2.height, 2464 - 864 - 200);
  for (const outside::uo_xpbutton1* b : {&w.cb_2, &w.cb_3, &w.cb_4, &w.cb_5, &w.cb_6, &w.cb_7}) {
    EXPECT_EQ(b->x, 4002 - 600) << b->text;
  }
}

TEST_F(WCcdWindow, ActivatingMakesTheSlipListTheActiveListAndExitClosesWithoutAsking) {
  w_ccd& w = open("");
  ASSERT_TRUE(user.activate(w));
  EXPECT_EQ(outside::dw_test.get(), &w.dw_1);
  ASSERT_TRUE(user.click(w.cb_2));  // an unsaved slip is dropped
  ASSERT_TRUE(user.click(w.cb_6));
  // The click has closed the window, so the checks from here on go through the application and the
  // globals, not through w.
  EXPECT_EQ(app.find_open("w_ccd"), nullptr);
  EXPECT_TRUE(told().empty());
  EXPECT_EQ(outside::dw_test.get(), nullptr);
}

}  // namespace
}  // namespace dispatch_slips_test
