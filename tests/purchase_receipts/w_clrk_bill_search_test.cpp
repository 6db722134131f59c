// The bill search of the purchase-receipt window: the day bounds, the
// bill-number prefix and supplier pattern, what the list shows and in which
// order, and the supplier filter list rebuilt on every focus.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/purchase_receipts/w_clrk_fixture.h"

namespace purchase_receipts_test {
namespace {

using purchase_receipts::w_clrk;
using Bills = std::vector<std::string>;

// The tests add or change receipt lines by SQL, search through the window's own controls and
// compare the bill numbers in dw_1 in the order shown. The two date boxes, the number box and the
// supplier box narrow the result together; a test that does not set the dates keeps those the
// window opened with. A search also drops the current bill, so several tests load one first to
// give the next search something to clear. The supplier box starts empty and is filled from the
// receipts when it gets the focus, which therefore has to come before a pick.
class BillSearch : public WClrkFixture {
 protected:
  // One receipt line of a bill, for data the demo does not hold.
  void line(const char* lsh, const char* rkrq, const char* gys, int sh = 0) {
    sql(std::string("INSERT INTO cl_rk (lsh, rkrq, gys, zt, sh) VALUES ('") + lsh + "', '" + rkrq + "', '" + gys +
        "', '0', " + std::to_string(sh) + ")");
  }
  Bills search(w_clrk& w, const rt::Value& first, const rt::Value& last) {
    user.set_date(w.uo_2, first);
    user.set_date(w.uo_3, last);
    user.click(w.cb_1);
    return column_texts(w.dw_1, "lsh");
  }
};

TEST_F(BillSearch, RangeRunsFromMidnightOfTheFirstDayTo235959OfTheLast) {
  line("0000000101", "2026-04-01 00:00:00", "G001");
  line("0000000102", "2026-04-01 23:59:59", "G001");
  // Half a second past the upper bound of 23:59:59: this line is missing when 1 April is the last
  // day and found when the range runs on to 2 April.
  line("0000000103", "2026-04-01 23:59:59.500000", "G001");
  line("0000000104", "2026-03-31 23:59:59", "G001");
  line("0000000105", "2026-04-02 00:00:00", "G001");
  w_clrk& w = open("");
  EXPECT_EQ(search(w, rt::Date{2026, 4, 1}, rt::Date{2026, 4, 1}), (Bills{"0000000101", "0000000102"}));
  // The order follows the bill number and not the date: 0000000104 is the earliest receipt but
  // comes fourth.
  EXPECT_EQ(search(w, rt::Date{2026, 3, 31}, rt::Date{2026, 4, 2}),
            (Bills{"0000000101", "0000000102", "0000000103", "0000000104", "0000000105"}));
}

TEST_F(BillSearch, FirstDayAfterTheLastFindsNothingButStillClearsTheBill) {
  w_clrk& w = open("");
  // Loads a bill first, so that the empty lines and the empty lsh checked below are the work of
  // the second search.
  search(w, rt::Date{2026, 2, 1}, rt::Date{2026, 3, 31});
  user.cell_click(w.dw_1, 1, "lsh");
  ASSERT_GT(w.dw_2.rowcount(), 0);
  EXPECT_EQ(search(w, rt::Date{2026, 3, 31}, rt::Date{2026, 2, 1}), Bills{});
  EXPECT_EQ(w.dw_2.rowcount(), 0);
  EXPECT_EQ(w.lsh, rt::Value(""));
  EXPECT_EQ(w.zt, rt::Value("edit"));
}

struct FilterCase {
  const char* what;
  const char* number;  // sle_1
  rt::Value supplier;  // ddlb_3's text
  Bills listed;
};

TEST_F(BillSearch, BillNumberPrefixAndSupplierTextNarrowTheList) {
  line("0000000101", "2026-03-01 10:00:00", "");  // a bill with the empty supplier code
  // A NULL supplier satisfies no LIKE in SQL, so this bill is in none of the lists below, not even
  // with both filters empty.
  sql("INSERT INTO cl_rk (lsh, rkrq, gys) VALUES ('0000000102', '2026-03-01 10:00:00', NULL)");
  // Approved bills (sh 1) come after the others, each group by number.
  const Bills unapproved_first = {"0000000002", "0000000004", "0000000101", "0000000001",
                                  "0000000003", "0000000005", "0000000006"};
  // The supplier code is the part of the text before the colon. An empty text lists every
  // supplier's bills, but ":x" has an empty code and finds only 0000000101, as do a text without a
  // colon and a null one. "Item and prefix" finds nothing because 0000000003 belongs to G002. A
  // typed % acts as a wildcard, so "%5" finds the number ending in 5.
  const FilterCase cases[] = {
      {"everything", "", "", unapproved_first},
      {"prefix", "0000000005", "", {"0000000005"}},
      {"typed wildcard", "%5", "", {"0000000005"}},
      {"supplier item", "", "G001:上海晨光纸业有限公司", {"0000000002", "0000000001"}},
      {"item and prefix", "0000000003", "G001:上海晨光纸业有限公司", {}},
      {"text starting with a colon", "", ":x", {"0000000101"}},
      {"text without colon", "", "abc", {"0000000101"}},
      {"null text", "", rt::Value::null(rt::Type::String), {"0000000101"}},
  };
  w_clrk& w = open("");
  for (const auto& c : cases) {
    // Both filters are set in every round, since the window is shared and would otherwise keep
    // those of the case before.
    user.type(w.sle_1, c.number);
    w.ddlb_3.text = c.supplier;  // the box cannot be typed into: the text as a pick or a refill left it
    user.click(w.cb_1);
    EXPECT_EQ(column_texts(w.dw_1, "lsh"), c.listed) << c.what;
  }
}

TEST_F(BillSearch, PickingASupplierItemSearchesItsCode) {
  w_clrk& w = open("");
  user.focus(w.ddlb_3);
  ASSERT_TRUE(user.pick(w.ddlb_3, "G002:杭州华美油墨有限公司"));
  user.click(w.cb_1);
  EXPECT_EQ(column_texts(w.dw_1, "lsh"), Bills{"0000000003"});
}

TEST_F(BillSearch, ABillWhoseLinesDifferShowsOnceForEachHeader) {
  // Only one line of the bill gets the other djr, so its lines no longer agree on the header and
  // give two rows, while the three lines of 0000000003 still give one.
  sql("UPDATE cl_rk SET djr = '0102' WHERE lsh = '0000000002' AND clbh = 'Z0003'");
  w_clrk& w = open("");
  user.click(w.cb_1);
  Bills listed = column_texts(w.dw_1, "lsh");
  EXPECT_EQ(std::count(listed.begin(), listed.end(), "0000000002"), 2);
  EXPECT_EQ(std::count(listed.begin(), listed.end(), "0000000003"), 1) << "agreeing lines give one row";
}

TEST_F(BillSearch, SearchLeavesNoSelectionNoLinesAndTheEditState) {
  w_clrk& w = open("");
  user.click(w.cb_1);
  user.cell_click(w.dw_1, 3, "lsh");
  // Set by hand after the click, so the last check holds whichever supplier the bill in row 3 has.
  w.khcode = "G002";
  user.click(w.cb_1);
  EXPECT_EQ(w.dw_1.getselectedrow(0), 0);
  EXPECT_EQ(w.dw_2.rowcount(), 0);
  EXPECT_EQ(w.lsh, rt::Value(""));
  EXPECT_EQ(w.zt, rt::Value("edit"));
  EXPECT_EQ(w.khcode, rt::Value("G002")) << "the search leaves the supplier of the picker alone";
}

TEST_F(BillSearch, AFailingRetrieveShowsNothingAndStillClearsTheBill) {
  w_clrk& w = open("");
  user.click(w.cb_1);
  user.cell_click(w.dw_1, 1, "lsh");
  // Without its table the retrieve fails in the database; dberror then returns 1, which keeps the
  // DataWindow's own message away.
  sql("ALTER TABLE cl_rk RENAME TO cl_rk_away");
  results.clear();
  user.click(w.cb_1);
  EXPECT_EQ(results.last("w_clrk.dw_1.dberror"), 1);
  EXPECT_TRUE(dialogs.shown().empty());
  EXPECT_EQ(w.dw_2.rowcount(), 0);
  EXPECT_EQ(w.lsh, rt::Value(""));
  EXPECT_TRUE(app.runtime_errors().empty());
}

// The suppliers of the demo's receipts, as the filter list shows them.
const std::vector<std::string> kReceiptSuppliers = {"G001:上海晨光纸业有限公司", "G002:杭州华美油墨有限公司",
                                                    "G003:广州新印版材有限公司", "G004:苏州恒达包装材料有限公司",
                                                    "G005:宁波永丰纸业有限公司"};

// Lets the tests compare which items the list holds without fixing their order; the expected list
// is already ascending by code.
std::vector<std::string> sorted(std::vector<std::string> items) {
  std::sort(items.begin(), items.end());
  return items;
}

TEST_F(BillSearch, FilterListIsRebuiltOnEveryFocusKeepingTheTextShown) {
  w_clrk& w = open("");
  EXPECT_EQ(w.ddlb_3.totalitems(), 0) << "empty until the first focus";
  user.focus(w.ddlb_3);
  EXPECT_EQ(sorted(w.ddlb_3.items()), kReceiptSuppliers);
  user.pick(w.ddlb_3, "G003:广州新印版材有限公司");
  user.focus(w.ddlb_3);
  // Had the refill only added items, the five suppliers would now stand there twice, as ten.
  EXPECT_EQ(sorted(w.ddlb_3.items()), kReceiptSuppliers) << "a second focus rebuilds the same list";
  EXPECT_EQ(w.ddlb_3.text, rt::Value("G003:广州新印版材有限公司"));
}

TEST_F(BillSearch, ASupplierWithoutReceiptsLeavesTheListButItsTextStays) {
  w_clrk& w = open("");
  user.focus(w.ddlb_3);
  user.pick(w.ddlb_3, "G003:广州新印版材有限公司");
  sql("DELETE FROM cl_rk WHERE gys = 'G003'");
  // This receipt's code has no row in supplier, so no name can be shown for it, and the list falls
  // from five items to four.
  sql("INSERT INTO cl_rk (lsh, rkrq, gys) VALUES ('0000000101', '2026-03-01 10:00:00', 'G999')");
  user.focus(w.ddlb_3);
  std::vector<std::string> left = kReceiptSuppliers;
  std::erase(left, "G003:广州新印版材有限公司");
  EXPECT_EQ(sorted(w.ddlb_3.items()), left) << "nor does a code missing from supplier give an item";
  EXPECT_EQ(w.ddlb_3.text, rt::Value("G003:广州新印版材有限公司"));
}

}  // namespace
}  // namespace purchase_receipts_test
