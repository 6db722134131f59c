// The dispatch-slip objects as the user sees them: the list's row colours by
// status, its row numbers and red total, the second list without colours,
// the form's tab order and vehicle types, the driver drop-down, and the
// slips a list can never show.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "dispatch_slips/d_ccd.h"
#include "dispatch_slips/d_ccd1.h"
#include "dispatch_slips/d_ccdtj.h"
#include "tests/dispatch_slips/w_ccd_fixture.h"

namespace dispatch_slips_test {
namespace {

// Colours are written as 0xBBGGRR, with red in the lowest byte: 0x0000FF is red, and 0x006464
// mixes red and green at 100 each with no blue.
constexpr long kWhite = 0xFFFFFF, kBlack = 0, kOlive = 0x006464, kGreen = 0x00FF00, kRed = 0x0000FF;

using dispatch_slips::d_ccd;
using dispatch_slips::d_ccd1;
using dispatch_slips::d_ccdtj;

// A cell's text colour (the control has a text colour of its own).
long text_colour(const rt::dw::DataWindow& dw, long row, const char* column) { return dw.textcolor(row, column); }

class SlipObjects : public WCcdFixture {};

TEST_F(SlipObjects, AnUnsettledSlipShowsBlackOnWhiteEveryOtherGreenOnOlive) {
  // A status outside the code table, stored before the search so that the list picks it up. It
  // shows that the colour depends on being unsettled or not, instead of on a list of known values.
  store_slip("0000000007", "王海", "2026-03-05 12:00:00", "'9'");
  w_ccd& w = searched();
  struct Case {
    const char* slip;
    long background, text;
  } cases[] = {{"0000000001", kWhite, kBlack}, {"0000000005", kOlive, kGreen}, {"0000000007", kOlive, kGreen}};
  for (const Case& c : cases) {
    // The row is looked up by slip number, so the test does not depend on the list's sort order.
    long row = row_of(w, c.slip);
    for (const char* column : {"lsh", "ccr", "je", "zt"}) {
      EXPECT_EQ(w.dw_1.background(row, column), c.background) << c.slip << " " << column;
      EXPECT_EQ(text_colour(w.dw_1, row, column), c.text) << c.slip << " " << column;
    }
    EXPECT_EQ(w.dw_1.background(row, "compute_1"), kWhite) << "the row number keeps its colours";
  }
  // A value without an entry in the code table is displayed as it is stored.
  EXPECT_EQ(w.dw_1.display_text(row_of(w, "0000000007"), "zt"), "9") << "outside the code table";
}

TEST_F(SlipObjects, RowsAreNumberedAndTheAmountsTotalledInRed) {
  w_ccd& w = searched();
  EXPECT_EQ(w.dw_1.display_text(1, "compute_1"), "1");
  EXPECT_EQ(w.dw_1.display_text(6, "compute_1"), "6");
  // The total covers the whole list, so it reads the same whichever row it is asked for; row 1 is
  // simply one that exists.
  EXPECT_EQ(w.dw_1.display_text(1, "compute_2"), "1,650.00");
  EXPECT_EQ(text_colour(w.dw_1, 1, "compute_2"), kRed);
  // Row 0 addresses a text object that belongs to no data row.
  EXPECT_EQ(w.dw_1.display_text(0, "t_1"), "合计：");
}

TEST_F(SlipObjects, TheSecondListIsTheFirstWithoutItsRowColours) {
  const rt::dw::Definition &list = d_ccd(), &second = d_ccdtj();
  // Identical select and sort mean both lists return the same slips in the same order, so a change
  // to one query has to be made in the other as well.
  EXPECT_EQ(second.select, list.select);
  EXPECT_EQ(second.sort, list.sort);
  EXPECT_EQ(second.update_table, "ccd");
  // Fatal because the loop reads both column lists with the same index.
  ASSERT_EQ(second.columns.size(), list.columns.size());
  for (size_t i = 0; i < list.columns.size(); ++i) {
    const rt::dw::Column& c = second.columns[i];
    EXPECT_EQ(c.name, list.columns[i].name);
    // The first list takes its colours from expressions evaluated per row. The second has none, so
    // its fixed values apply to every row: red for je, black for the rest.
    EXPECT_TRUE(c.background.expression.empty() && c.text.expression.empty()) << c.name;
    EXPECT_FALSE(list.columns[i].background.expression.empty()) << c.name;
    EXPECT_EQ(c.text.value, c.name == "je" ? kRed : kBlack) << c.name;
  }
}

TEST_F(SlipObjects, TheFormIsEditedInItsTabOrder) {
  std::vector<std::pair<int, std::string>> reachable;
  for (const rt::dw::Column& c : d_ccd1().columns) {
    // A tab value of 0 takes a column out of the tab sequence, so it cannot be reached for editing
    // and is left out of the order.
    if (c.tab > 0) reachable.emplace_back(c.tab, c.name);
  }
  // Pairs compare by tab value first, so sorting puts the columns in the order the user steps
  // through them, whatever their order in the definition.
  std::sort(reachable.begin(), reachable.end());
  std::vector<std::string> order;
  for (const auto& [tab, name] : reachable) order.push_back(name);
  EXPECT_EQ(order, (std::vector<std::string>{"ccr", "lx", "sj", "xl1", "xl2", "hwmc", "sl", "dj", "je", "bz", "zt"}));

  w_ccd& w = loaded("0000000005");
  // lsh and zdr are missing from the order above, and typing into them is refused accordingly.
  EXPECT_FALSE(user.cell_type(w.dw_2, 1, "lsh", "0000000099")) << "the number is not typed";
  EXPECT_FALSE(user.cell_type(w.dw_2, 1, "zdr", "某人"));
  EXPECT_EQ(w.dw_2.display_text(1, "zt"), "已结算");
  EXPECT_EQ(w.dw_2.display_text(1, "sj"), "2026-03-07");
  EXPECT_EQ(w.dw_2.display_text(0, "t_1"), "晨岭印刷出车单");
}

TEST_F(SlipObjects, TheVehicleTypesAreTheFourOfTheCodeTable) {
  w_ccd& w = loaded("0000000005");
  for (const char* type : {"三轮货车", "三轮电瓶车", "大货车", "摩托车"}) {
    EXPECT_TRUE(user.cell_pick(w.dw_2, 1, "lx", type)) << type;
    EXPECT_EQ(w.dw_2.display_text(1, "lx"), type);
  }
  // A type outside the table cannot be picked, so the column takes no free entry through the
  // drop-down.
  EXPECT_FALSE(user.cell_pick(w.dw_2, 1, "lx", "轿车"));
}

TEST_F(SlipObjects, TheDriverDropDownOffersEachStoredDriverOnceInOrder) {
  w_ccd& w = loaded("0000000005");
  // The fixture's six slips share these three drivers, so a list built without removing duplicates
  // would be longer.
  EXPECT_EQ(column_texts(*w.dw_2.child("ccr"), "ccr"), (std::vector<std::string>{"李建国", "王海", "赵小龙"}));
}

TEST_F(SlipObjects, ASlipWithoutNumberDriverTimeOrStatusIsNeverListed) {
  // Each of the four rows lacks exactly one value and is otherwise complete, so every condition is
  // tested on its own and none can hide behind another.
  sql("INSERT INTO ccd (lsh, ccr, sj, zt) VALUES (NULL, '王海', '2026-03-05 08:00:00', '0'), "
      "('0000000008', NULL, '2026-03-05 08:00:00', '0'), ('0000000009', '王海', NULL, '0'), "
      "('0000000010', '王海', '2026-03-05 08:00:00', NULL)");
  w_ccd& w = searched();
  // Six is the number of slips the fixture stores, so none of the four added rows was listed.
  EXPECT_EQ(w.dw_1.rowcount(), 6);
  ASSERT_TRUE(user.click(w.cb_2));
  ASSERT_TRUE(user.click(w.cb_2));
  w.dw_2.retrieve("0000000099");
  // An unknown number is not an error: the form simply ends up without a row, so code reading row
  // 1 has to check the count first.
  EXPECT_EQ(w.dw_2.rowcount(), 0) << "a number no slip has";
}

}  // namespace
}  // namespace dispatch_slips_test
