// What the tests that run desks as child processes share: a child is this
// test program started again with one disabled test selected and its orders
// in the environment; it opens the module's windows on its own connection as
// a desk does. The parent then checks that the order states stored equal
// what the upkeep rules give from the stored lines.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

#include "purchase_receipts/order_status_upkeep.h"
#include "tests/support/bill_window_fixture.h"
#include "tests/support/child_process.h"

namespace purchase_receipts_test {

// A desk in a child process: the application over `backend`, the demo user logged in.
struct ChildDesk {
  explicit ChildDesk(std::unique_ptr<rt::sql::Backend> backend) {
    sqlca.attach(std::move(backend));
    materials_register_objects();
    test_support::register_module_windows(app);
    outside::set_application(&app);
    outside::gs_userid = "0001";
  }

  rt::sql::Transaction sqlca;
  rt::ui::ScriptedDialogs dialogs;
  rt::ui::FixedClock clock{rt::DateTime{{2026, 3, 16}, {9, 30, 0}}};
  rt::ui::Application app{sqlca, dialogs, clock};
  rt::ui::User user{app};
};

using test_support::start_child;

// The stored order states, and the same states as the rules give them from the stored lines.
class OrderStates {
 public:
  static void recompute(rt::sql::Transaction& sqlca) {
    using purchase_receipts::OrderStatusUpkeep;
    for (const char* s :
         {OrderStatusUpkeep::kReopenUnreceived, OrderStatusUpkeep::kCompleteEveryLine,
          OrderStatusUpkeep::kReopenEveryLine, OrderStatusUpkeep::kCompleteOrders, OrderStatusUpkeep::kReopenOrders}) {
      ASSERT_EQ(sqlca.execute(s), 0) << s << ": " << sqlca.sqlerrtext;
    }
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
