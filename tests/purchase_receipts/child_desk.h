// What the purchase-receipt tests that run desks as child processes (see
// tests/support/child_desks.h) add: the parent checks that the order states
// stored equal what the upkeep rules give from the stored lines.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "tests/purchase_receipts/delete_upkeep.h"
#include "tests/seams/fixed_clock.h"
#include "tests/support/bill_window_fixture.h"
#include "tests/support/child_desks.h"

namespace purchase_receipts_test {

using test_support::ChildDesk;

// The stored order states, and the same states as the rules give them from the stored lines.
class OrderStates {
 public:
  static void recompute(rt::sql::Transaction& sqlca) {
    for (const char* s : kDeleteUpkeep) ASSERT_EQ(sqlca.execute(s), 0) << s << ": " << sqlca.sqlerrtext;
  }
  static std::string stored(rt::sql::Transaction& sqlca) {
    return test_support::rows_text(sqlca, "SELECT id, zt, ddzt FROM cgd ORDER BY id", "");
  }
  // The stored states equal what the rules give; nothing is changed.
  static void expect_follow_the_lines(rt::sql::Transaction& sqlca, const std::string& when) {
    std::string states = stored(sqlca);
    recompute(sqlca);
    EXPECT_EQ(stored(sqlca), states) << when;
    sqlca.rollback();
  }
};

}  // namespace purchase_receipts_test
