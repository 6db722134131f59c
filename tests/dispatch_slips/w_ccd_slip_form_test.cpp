// The slip form: the access mode and the column calendar taken while the
// window is made, the calendar on the dispatch time, the driver drop-down
// narrowed by a click or by typing, every keystroke taken at once, no row
// added by a double click, and its errors answered as handled.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/dispatch_slips/w_ccd_fixture.h"
#include "tests/support/narrowings.h"

namespace dispatch_slips_test {
namespace {

class WCcdSlipForm : public WCcdFixture {
 protected:
  // The drivers the form's drop-down offers now.
  static std::vector<std::string> offered(w_ccd& w) { return column_texts(*w.dw_2.child("ccr"), "ccr"); }
  static std::string condition(w_ccd& w) { return w.dw_2.child_filter("ccr").value_or("none"); }
};

TEST_F(WCcdSlipForm, TheCalendarServesTheDispatchTimeOnly) {
  w_ccd& w = open("");
  ASSERT_NE(w.iuo_calendar, nullptr);
  EXPECT_EQ(w.iuo_calendar->registered_dw(), &w.dw_2);
  EXPECT_EQ(w.iuo_calendar->registered_column(), "sj");
  ASSERT_TRUE(user.click(w.cb_2));
  ASSERT_TRUE(user.cell_dropdown(w.dw_2, 1, "sj"));
  EXPECT_EQ(results.last("w_ccd.dw_2.dropdown"), 1);
  ASSERT_TRUE(user.calendar_pick(w, {2026, 3, 20}));
  EXPECT_EQ(w.dw_2.getitemdatetime(1, "sj").debug(), "2026-03-20 00:00:00");

  ASSERT_TRUE(user.cell_dropdown(w.dw_2, 1, "lx"));
  EXPECT_EQ(results.last("w_ccd.dw_2.dropdown"), 0) << "the vehicle types open their own list";
  EXPECT_FALSE(user.calendar_pick(w, {2026, 3, 21}));
}

TEST_F(WCcdSlipForm, TypingADriverNarrowsTheListToTheDriversHoldingIt) {
  w_ccd& w = open("");
  ASSERT_TRUE(user.click(w.cb_2));
  ASSERT_TRUE(user.cell_type(w.dw_2, 1, "ccr", "李"));
  EXPECT_EQ(offered(w), std::vector<std::string>{"李建国"});
  EXPECT_EQ(condition(w), "ccr like '%李%'");
  EXPECT_FALSE(user.cell_pick(w.dw_2, 1, "ccr", "王海")) << "the narrowed list no longer offers it";
  ASSERT_TRUE(user.cell_pick(w.dw_2, 1, "ccr", "李建国"));
  EXPECT_EQ(w.dw_2.getitemstring(1, "ccr").debug(), "李建国");

  // Each keystroke is in the cell before the next one arrives.
  ASSERT_TRUE(user.cell_keystroke(w.dw_2, 1, "xl1", "厂"));
  EXPECT_EQ(w.dw_2.getitemstring(1, "xl1").debug(), "厂");
}

TEST_F(WCcdSlipForm, AClickOnTheDriverNarrowsByItsValueAndAnEmptyOneOffersEveryDriver) {
  w_ccd& w = loaded("0000000002");
  ASSERT_TRUE(user.cell_click(w.dw_2, 1, "ccr"));
  EXPECT_EQ(offered(w), std::vector<std::string>{"王海"});
  w.dw_2.setitem(1, "ccr", rt::Value::null(rt::Type::String));
  ASSERT_TRUE(user.cell_click(w.dw_2, 1, "ccr"));
  EXPECT_EQ(offered(w), (std::vector<std::string>{"李建国", "王海", "赵小龙"}));

  // A driver again, so that a stray narrowing by it would show.
  w.dw_2.setitem(1, "ccr", rt::Value("王海"));
  auto before = test_support::narrowings_of(w);
  ASSERT_TRUE(user.cell_click(w.dw_2, 1, "hwmc"));
  ASSERT_TRUE(user.cell_click(w.dw_2, 0, ""));
  EXPECT_EQ(test_support::narrowings_of(w), before) << "only the driver cell narrows";
}

TEST_F(WCcdSlipForm, AQuoteInADriverStaysText) {
  sql("INSERT INTO ccd (lsh, ccr, sj) VALUES ('0000000007', 'O''Neil', '2026-03-05 08:00:00')");
  w_ccd& w = open("");
  ASSERT_TRUE(user.click(w.cb_2));
  ASSERT_TRUE(user.cell_type(w.dw_2, 1, "ccr", "O'N"));
  EXPECT_EQ(condition(w), "ccr like '%O''N%'");
  EXPECT_EQ(offered(w), std::vector<std::string>{"O'Neil"});
}

TEST_F(WCcdSlipForm, BrowsingStopsTheClicksNarrowingButNotTheTypings) {
  w_ccd& w = open("visit");
  ASSERT_TRUE(user.click(w.cb_1));
  ASSERT_TRUE(user.cell_click(w.dw_1, row_of(w, "0000000002"), "lsh"));
  ASSERT_TRUE(user.cell_click(w.dw_2, 1, "ccr"));
  EXPECT_EQ(condition(w), "none");
  ASSERT_TRUE(user.cell_type(w.dw_2, 1, "ccr", "赵"));
  EXPECT_EQ(offered(w), std::vector<std::string>{"赵小龙"});
}

TEST_F(WCcdSlipForm, ADoubleClickAddsNoRow) {
  w_ccd& w = loaded("0000000002");
  ASSERT_TRUE(user.cell_dblclick(w.dw_2, 1, "xl1"));
  ASSERT_TRUE(user.cell_dblclick(w.dw_2, 0, ""));
  EXPECT_EQ(w.dw_2.rowcount(), 1);
}

TEST_F(WCcdSlipForm, AfterTheFirstNewSlipTheStatusCannotBeEnteredForAnySlip) {
  w_ccd& w = loaded("0000000002");
  EXPECT_TRUE(user.cell_pick(w.dw_2, 1, "zt", "1"));
  ASSERT_TRUE(user.click(w.cb_2));
  ASSERT_TRUE(user.click(w.cb_2));  // cancelled at once
  ASSERT_TRUE(user.click(w.cb_1));
  ASSERT_TRUE(user.cell_click(w.dw_1, row_of(w, "0000000002"), "lsh"));
  EXPECT_FALSE(user.cell_pick(w.dw_2, 1, "zt", "1"));
  EXPECT_EQ(w.dw_2.getitemstring(1, "zt").debug(), "0");
}

TEST_F(WCcdSlipForm, TheFormsErrorsAreAnsweredAsHandled) {
  w_ccd& w = loaded("0000000002");
  ASSERT_TRUE(user.cell_type(w.dw_2, 1, "sl", "三"));
  EXPECT_EQ(results.last("w_ccd.dw_2.itemerror"), 1);
  EXPECT_TRUE(told().empty());
}

}  // namespace
}  // namespace dispatch_slips_test
