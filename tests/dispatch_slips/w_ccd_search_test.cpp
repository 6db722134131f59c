// The slip search and the driver list: the number as a prefix, the days up
// to just before 23:59:59 of the last, the driver's whole text, the status
// by its code, the empty choices of both lists, and the driver list rebuilt
// from the stored drivers on every focus.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/dispatch_slips/w_ccd_fixture.h"

namespace dispatch_slips_test {
namespace {

using Slips = std::vector<std::string>;

class WCcdSearch : public WCcdFixture {
 protected:
  // The window searched with the whole demo range and these filters.
  Slips search(const std::string& number, const std::string& driver = "", const std::string& status = "") {
    w_ccd& w = open("");
    EXPECT_TRUE(user.type(w.sle_1, number));
    w.ddlb_3.text = driver;  // what the user last chose
    EXPECT_TRUE(user.pick(w.ddlb_2, status)) << status;
    EXPECT_TRUE(user.click(w.cb_1));
    Slips found = listed(w);
    user.close(w);
    return found;
  }
  // The driver list's items, the drivers after the first item sorted: the
  // database returns them in an order of its own.
  static std::vector<std::string> offered(w_ccd& w) {
    std::vector<std::string> items = w.ddlb_3.items();
    if (!items.empty()) std::sort(items.begin() + 1, items.end());
    return items;
  }
};

TEST_F(WCcdSearch, TheNumberIsAPrefixOfTheZeroPaddedSlipNumber) {
  for (int n = 9; n <= 20; ++n) {
    std::string lsh = std::string(n < 10 ? "000000000" : "00000000") + std::to_string(n);
    store_slip(lsh, "王海", "2026-03-05 12:00:00");
  }
  Slips tens = search("000000001");
  ASSERT_EQ(tens.size(), 10u);
  EXPECT_EQ(tens.front(), "0000000010");
  EXPECT_EQ(tens.back(), "0000000019");
  EXPECT_TRUE(search("12").empty()) << "numbers begin with zeros";
  Slips all = search("");
  ASSERT_EQ(all.size(), 18u);
  EXPECT_EQ(all[6], "0000000009") << "9 lists before 10";
  EXPECT_EQ(all[7], "0000000010");
}

TEST_F(WCcdSearch, TheLastDayEndsJustBefore235959) {
  store_slip("0000000007", "王海", "2026-03-20 23:59:58");
  store_slip("0000000008", "王海", "2026-03-20 23:59:59");
  store_slip("0000000009", "王海", "2026-03-18 00:00:00");
  w_ccd& w = open("");
  ASSERT_TRUE(user.set_date(w.uo_2, rt::Date{2026, 3, 18}));
  ASSERT_TRUE(user.set_date(w.uo_3, rt::Date{2026, 3, 20}));
  ASSERT_TRUE(user.click(w.cb_1));
  EXPECT_EQ(listed(w), (Slips{"0000000007", "0000000009"}));

  ASSERT_TRUE(user.set_date(w.uo_2, rt::Date{2026, 3, 21}));
  ASSERT_TRUE(user.click(w.cb_1));
  EXPECT_TRUE(listed(w).empty()) << "a first day after the last lists nothing";
}

TEST_F(WCcdSearch, TheDriverIsMatchedByItsWholeTextAndEmptyListsEveryDriver) {
  store_slip("0000000007", "李建", "2026-03-05 12:00:00");
  store_slip("0000000008", "王_海", "2026-03-05 12:00:00");
  struct Case {
    const char* driver;
    Slips slips;
  } cases[] = {
      {"李建国", {"0000000001", "0000000003", "0000000006"}},
      {"李建", {"0000000007"}},
      {"李建 ", {}},  // blanks are kept
      {"",
       {"0000000001", "0000000002", "0000000003", "0000000004", "0000000005", "0000000006", "0000000007",
        "0000000008"}},
      {"王_海", {"0000000008"}},
      {"王%", {"0000000002", "0000000005", "0000000008"}},  // a typed wildcard stays one
  };
  for (const Case& c : cases) EXPECT_EQ(search("", c.driver), c.slips) << "driver \"" << c.driver << "\"";
}

TEST_F(WCcdSearch, TheStatusIsMatchedByItsCodeAndTheEmptyItemListsEveryStatus) {
  store_slip("0000000007", "王海", "2026-03-05 12:00:00", "NULL");
  store_slip("0000000008", "王海", "2026-03-05 12:00:00", "'9'");
  struct Case {
    const char* status;
    Slips slips;
  } cases[] = {
      {"已结算", {"0000000005", "0000000006"}},
      {"未结算", {"0000000001", "0000000002", "0000000003", "0000000004"}},
      {"", {"0000000001", "0000000002", "0000000003", "0000000004", "0000000005", "0000000006", "0000000008"}},
  };
  for (const Case& c : cases) EXPECT_EQ(search("", "", c.status), c.slips) << "status \"" << c.status << "\"";
}

TEST_F(WCcdSearch, TheSearchDropsTheShownSlipAndLeavesNoCurrentSlip) {
  w_ccd& w = loaded("0000000002");
  ASSERT_TRUE(user.cell_type(w.dw_2, 1, "bz", "未保存"));
  ASSERT_TRUE(user.click(w.cb_1));
  EXPECT_EQ(w.dw_2.rowcount(), 0);
  EXPECT_EQ(w.lsh.debug(), "");
  EXPECT_EQ(w.zt.debug(), "edit");
  EXPECT_TRUE(told().empty());
  EXPECT_EQ(stored("0000000002", "bz"), "送印刷成品");
}

TEST_F(WCcdSearch, TheDriverListOffersTheEmptyChoiceThenEveryStoredDriverKeepingItsText) {
  w_ccd& w = open("");
  ASSERT_TRUE(user.focus(w.ddlb_3));
  EXPECT_EQ(offered(w), (std::vector<std::string>{"", "李建国", "王海", "赵小龙"}));
  ASSERT_TRUE(user.pick(w.ddlb_3, "王海"));

  sql("INSERT INTO ccd (lsh, ccr, sj) VALUES ('0000000007', '孙强', '2026-03-10 08:00:00')");
  sql("INSERT INTO ccd (lsh, ccr, sj) VALUES ('0000000008', NULL, '2026-03-10 08:00:00')");
  sql("DELETE FROM ccd WHERE ccr = '王海'");
  ASSERT_TRUE(user.focus(w.ddlb_3));
  EXPECT_EQ(offered(w), (std::vector<std::string>{"", "孙强", "李建国", "赵小龙"}))
      << "a new driver is offered, a gone one and the null driver are not";
  EXPECT_EQ(w.ddlb_3.text.debug(), "王海") << "the text stays though no item holds it";
  ASSERT_TRUE(user.click(w.cb_1));
  EXPECT_TRUE(listed(w).empty());

  ASSERT_TRUE(user.pick(w.ddlb_3, ""));
  ASSERT_TRUE(user.click(w.cb_1));
  EXPECT_EQ(w.dw_1.rowcount(), 4) << "the empty choice lists every driver again";
}

}  // namespace
}  // namespace dispatch_slips_test
