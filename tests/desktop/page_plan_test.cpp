// Where bands fall on pages: the header on every page showing the page's
// first row, rows moving to the next page when the page is full, a group
// starting a page of its own, the summary once after the last row.
#include "host/render/page_plan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using rt::dw::BandKind;

// Builds small band layouts, runs them through PagePlan and compares the resulting pages as text.
// With the heights set here, row n of an unbroken first page starts at 100 + 50 * (n - 1), which
// is how the expected positions are worked out. Group values are handed to the plan ready-made,
// one per row, beside the group bands in the definition.
rt::dw::Definition layout(bool footer) {
  rt::dw::Definition def;
  def.bands = {{BandKind::header, 100}, {BandKind::detail, 50}, {BandKind::summary, 30}};
  if (footer) def.bands.push_back({BandKind::footer, 10});
  return def;
}

char letter(BandKind kind) {
  switch (kind) {
    case BandKind::header:
      return 'h';
    case BandKind::detail:
      return 'd';
    case BandKind::summary:
      return 's';
    case BandKind::footer:
      return 'f';
    case BandKind::group_header:
      return 'g';
    case BandKind::group_trailer:
      return 't';
  }
  // Reached only by a kind that matches no case above; the '?' then shows up in the compared text.
  return '?';
}

// "h1@0 d1@100 … |" per page: band letter, its row, its top.
std::string pages_text(const render::PagePlan& plan) {
  std::string text;
  for (const auto& page : plan.pages()) {
    for (const auto& b : page.bands) text += letter(b.kind) + std::to_string(b.row) + "@" + std::to_string(b.y) + " ";
    text += "| ";
  }
  return text;
}

// Gives each row its group number as text, rounding up in integer arithmetic: size 2 and 5 rows
// give 1, 1, 2, 2, 3. Entry 0 belongs to row 1.
std::vector<std::string> groups_of(int size, long rows) {
  std::vector<std::string> values;
  for (long r = 1; r <= rows; ++r) values.push_back(std::to_string((r + size - 1) / size));
  return values;
}

struct PlanCase {
  const char* name;
  long rows;
  bool footer;
  long page_height;
  const char* expected;
};

TEST(PagePlanTest, BandsFallOnPagesInOrder) {
  // At height 220, row 2 ends at 200 and row 3 would end at 250, so it moves on. With the footer,
  // 190 leaves 180 for the rest: a summary from 150 to 180 just fits. At 120 the row ends at 150
  // but is placed anyway, being the first on its page.
  const PlanCase cases[] = {
      {"no rows: header and summary", 0, false, 1000, "h0@0 s0@100 | "},
      {"rows follow the header", 3, false, 1000, "h1@0 d1@100 d2@150 d3@200 s3@250 | "},
      {"a full page moves the next row on", 3, false, 220, "h1@0 d1@100 d2@150 | h3@0 d3@100 s3@150 | "},
      {"the footer stands at the foot and takes its room", 2, true, 190,
       "h1@0 d1@100 f1@180 | h2@0 d2@100 s2@150 f2@180 | "},
      {"a summary that does not fit gets a page of its own", 2, false, 220, "h1@0 d1@100 d2@150 | h2@0 s2@100 | "},
      {"a row taller than the page still prints", 1, false, 120, "h1@0 d1@100 | h1@0 s1@100 | "},
  };
  for (const auto& c : cases) {
    auto def = layout(c.footer);
    render::PagePlan plan(def, c.rows, {}, render::PageGeometry{c.page_height});
    EXPECT_EQ(pages_text(plan), c.expected) << c.name;
  }
}

TEST(PagePlanTest, EachGroupStartsAPageWhoseHeaderShowsItsFirstRow) {
  auto def = layout(false);
  // Group bands of height 0 shift nothing, so g1 and d1 both stand at 100.
  def.bands.push_back({BandKind::group_header, 0, "ceiling(getrow()/2)", 1});
  def.bands.push_back({BandKind::group_trailer, 0, "ceiling(getrow()/2)", 1});
  // The page is far taller than five rows need, so only a change of group value can break it.
  render::PagePlan plan(def, 5, groups_of(2, 5), render::PageGeometry{10000});
  ASSERT_EQ(plan.pages().size(), 3u);
  EXPECT_EQ(pages_text(plan),
            "h1@0 g1@100 d1@100 d2@150 t2@200 | h3@0 g3@100 d3@100 d4@150 t4@200 | "
            "h5@0 g5@100 d5@100 t5@150 s5@150 | ");
}

TEST(PagePlanTest, ThirteenRowsToAGroupPrintTwentyRowsOnTwoPages) {
  auto def = layout(false);
  def.bands.push_back({BandKind::group_header, 0, "ceiling(getrow()/13)", 1});
  // The whole layout takes 100 + 20 * 50 + 30 = 1130, well within the page. Row 14 is the first
  // with value 2, as (14 + 12) / 13 = 2, which leaves 7 rows for the second page.
  render::PagePlan plan(def, 20, groups_of(13, 20), render::PageGeometry{100000});
  ASSERT_EQ(plan.pages().size(), 2u);
  EXPECT_EQ(plan.pages()[0].first_row, 1);
  EXPECT_EQ(plan.pages()[1].first_row, 14);
  auto details = [](const render::Page& p) {
    return std::count_if(p.bands.begin(), p.bands.end(), [](const auto& b) { return b.kind == BandKind::detail; });
  };
  EXPECT_EQ(details(plan.pages()[0]), 13);
  EXPECT_EQ(details(plan.pages()[1]), 7);
}

}  // namespace
