// The issue bill search: the typed text anywhere in the number, the whole
// first and last day, the registrars of the user's region; one row per
// distinct header, unapproved first; and the hidden supplier list's refill.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/direct_issues/w_zemo_fixture.h"

namespace direct_issues_test {
namespace {

// Each test first shapes the cl_ck rows with SQL and then compares the bill numbers a search
// lists, order included. The helper opens a new window for every search, fills the number field
// and both date pickers, clicks cb_1, reads the numbers and closes the window, so no search
// inherits the state of an earlier one. Its default days span all of 2026, which keeps the date
// filter out of the tests on other filters. The last two tests keep one window open because they
// check what a search or a refill leaves behind.
class WZemoSearch : public WZemoFixture {
 protected:
  // The numbers listed after a search with this text and these days.
  std::vector<std::string> listed(const std::string& typed, const rt::Value& from = rt::Date{2026, 1, 1},
                                  const rt::Value& to = rt::Date{2026, 12, 31}) {
    w_zemo& w = open("");
    user.type(w.sle_1, typed);
    user.set_date(w.uo_2, from);
    user.set_date(w.uo_3, to);
    EXPECT_TRUE(user.click(w.cb_1));
    std::vector<std::string> numbers = column_texts(w.dw_1, "lsh");
    user.close(w);
    return numbers;
  }
};

TEST_F(WZemoSearch, TheTypedTextMatchesAnywhereInTheNumber) {
  // The new number puts a 1 at its start while 0000000001 has one at its end, so typing "1" must
  // find both, and "0002" occurs only inside 1000000020.
  sql("UPDATE cl_ck SET lsh = '1000000020' WHERE lsh = '0000000002'");
  const struct {
    const char* typed;
    std::vector<std::string> numbers;
  } cases[] = {
      {"", {"0000000003", "1000000020", "0000000001"}},
      {"1", {"1000000020", "0000000001"}},  // at the start and at the end
      {"0002", {"1000000020"}},             // inside
      {"0000000003", {"0000000003"}},
      {"9", {}},
      {"_", {"0000000003", "1000000020", "0000000001"}},  // LIKE's wildcard keeps its meaning
  };
  for (const auto& c : cases) EXPECT_EQ(listed(c.typed), c.numbers) << "typed \"" << c.typed << "\"";
}

TEST_F(WZemoSearch, TheDaysBoundTheDatesInclusively) {
  sql("UPDATE cl_ck SET rkrq = '2026-03-10 23:59:59' WHERE lsh = '0000000002'");
  // Half a second past 23:59:59 already falls outside, so the upper bound is that exact second of
  // the last day and not the following midnight.
  sql("UPDATE cl_ck SET rkrq = '2026-03-10 23:59:59.500000' WHERE lsh = '0000000003'");
  EXPECT_EQ(listed("", rt::Date{2026, 3, 4}, rt::Date{2026, 3, 10}),
            (std::vector<std::string>{"0000000002", "0000000001"}));
  // A first day after the last one gives an empty list, not an error.
  EXPECT_EQ(listed("", rt::Date{2026, 3, 5}, rt::Date{2026, 3, 4}), std::vector<std::string>{}) << "days not swapped";
}

TEST_F(WZemoSearch, EachUserListsTheBillsOfTheOwnRegion) {
  outside::set_privileged_user("boss");
  // Neither added bill may appear in any case below: 0003 has no region and the other bill has no
  // registrar, and even the users who see every region do not get them.
  sql("INSERT INTO cl_ck (lsh, rkrq, djr, clbh, qty) VALUES ('0000000004', '2026-03-11 10:00:00', '0003', 'Z0001', 1)");
  sql("INSERT INTO cl_ck (lsh, rkrq, djr, clbh, qty) VALUES ('0000000005', '2026-03-11 11:00:00', NULL, 'Z0001', 1)");
  const std::vector<std::string> every = {"0000000002", "0000000003", "0000000001"};
  const struct {
    rt::Value user;
    std::vector<std::string> numbers;
    const char* why;
  } cases[] = {
      {"boss", every, "the privileged user code, without an employee row"},
      {"0002", every, "the head office sees every region with a region"},
      {"0102", {"0000000003", "0000000001"}, "东区 sees the bills of 东区's registrars"},
      {"0202", {"0000000002"}, "西区 likewise"},
      {"0003", {}, "an employee without a region lists nothing"},
      {"7777", {}, "no employee row: the empty pattern matches no region"},
      {rt::Value::null(rt::Type::String), {}, "no user code"},
  };
  for (const auto& c : cases) {
    // The user code changes before the window opens, so opening and search both run as the user of
    // the case.
    outside::gs_userid = c.user;
    EXPECT_EQ(listed(""), c.numbers) << c.why;
  }
}

TEST_F(WZemoSearch, ABillWhoseLinesDifferInAHeaderValueIsListedOncePerHeader) {
  // The bill's two lines now disagree in one header value, which makes two distinct headers:
  // 0000000002 comes first among the unapproved rows and again last, after 0000000001, among the
  // approved ones.
  sql("UPDATE cl_ck SET sh = 1 WHERE lsh = '0000000002' AND clbh = 'F0002'");
  EXPECT_EQ(listed(""), (std::vector<std::string>{"0000000002", "0000000003", "0000000001", "0000000002"}))
      << "approved rows after the unapproved ones, then by number";
}

TEST_F(WZemoSearch, ASearchEmptiesTheLineGridAndLeavesNoCurrentBill) {
  w_zemo& w = loaded("0000000002");
  ASSERT_EQ(w.dw_2.rowcount(), 2);
  // The 99 is an unsaved edit. The search must drop it without a question and without storing it,
  // so the table still holds 30.
  ASSERT_TRUE(user.cell_type(w.dw_2, 1, "cl_ck_qty", "99"));
  ASSERT_TRUE(user.click(w.cb_1));
  EXPECT_EQ(w.dw_2.rowcount(), 0);
  EXPECT_EQ(w.lsh, rt::Value(""));
  EXPECT_EQ(w.zt, rt::Value("edit"));
  EXPECT_EQ(w.dw_1.getselectedrow(0), 0);
  EXPECT_EQ(text("SELECT qty FROM cl_ck WHERE lsh = '0000000002' AND clbh = 'B0001'"), "30") << "nothing written";
  EXPECT_TRUE(told().empty());
}

TEST_F(WZemoSearch, TheHiddenSupplierListRefillsWithTheSuppliersOfIssues) {
  sql("UPDATE cl_ck SET gys = 'G002' WHERE lsh = '0000000001'");
  sql("UPDATE cl_ck SET gys = 'X999' WHERE lsh = '0000000002'");  // no supplier row: no item
  w_zemo& w = open("");
  w.ddlb_3.text = "G0";
  // Two events in a row show that the list is cleared before it is filled; appending alone would
  // offer G002 twice.
  for (int focus = 0; focus < 2; ++focus) w.raise(w.ddlb_3, rt::Event::getfocus);
  EXPECT_EQ(w.ddlb_3.items(), std::vector<std::string>{"G002:华美油墨"}) << "refilled, never doubled";
  EXPECT_EQ(w.ddlb_3.text, rt::Value("G0")) << "the text shown before is shown again";
}

}  // namespace
}  // namespace direct_issues_test
