/*
 * Checks which region pattern a user gets: % for all regions, the region of the user's employee
 * row, or null or empty text. The privileged code lives in a global, so it is set before the cases
 * run and reset after each test.
 */
#include "common/region_rule.h"

#include <gtest/gtest.h>

#include "outside/app_globals.h"
#include "tests/support/demo_db.h"

namespace {

using common::region_pattern;

// The issue window's wording; the direct-receipt window words it otherwise.
constexpr const char* kRegionOfUser = "select quyu from empoyee where empcode = :gs_userid";

class RegionRule : public ::testing::Test {
 protected:
  void TearDown() override { outside::reset_globals(); }
  test_support::DemoDb db;
};

TEST_F(RegionRule, ThePatternFollowsTheUsersEmployeeRow) {
  outside::set_privileged_user("9999");
  // "9999 " with its trailing blank is neither the privileged code nor an employee, so it falls
  // through to the empty pattern.
  struct Case {
    rt::Value user;
    rt::Value pattern;
    const char* why;
  } cases[] = {
      {"9999", "%", "the privileged user code sees every region, with no employee row"},
      {"0001", "%", "an employee of the head office sees every region"},
      {"0101", "东区", "anyone else sees the region of the own employee row"},
      {"0003", rt::Value::null(rt::Type::String), "a null region lists nothing"},
      {"7777", "", "no employee row gives the empty pattern"},
      {rt::Value::null(rt::Type::String), "", "a null user code is not privileged and has no row"},
      {"9999 ", "", "the code is compared untrimmed"},
  };
  for (const Case& c : cases) {
    rt::Value got = region_pattern(db.sqlca(), c.user, kRegionOfUser);
    // Null and empty text are different results, so nullness is compared separately from the
    // printed value.
    EXPECT_EQ(got.is_null(), c.pattern.is_null()) << c.why;
    EXPECT_EQ(got.debug(), c.pattern.debug()) << c.why;
  }
}

// A failed read ends like a missing employee row, in the empty pattern and not in %, so an error
// never widens what the user sees.
TEST_F(RegionRule, AFailedReadGivesTheEmptyPattern) {
  ASSERT_EQ(test_support::execute_and_commit(db.sqlca(), "ALTER TABLE empoyee RENAME TO away"), 0);
  EXPECT_EQ(region_pattern(db.sqlca(), "0101", kRegionOfUser), rt::Value(""));
}

}  // namespace
