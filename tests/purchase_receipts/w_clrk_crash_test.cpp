// A purchase receipt killed at every step of its save and of its delete: the
// program is killed with SIGKILL before its Nth statement (COMMIT included),
// and what it left must be whole — the bill wholly there
// or wholly absent, and the order states exactly what the upkeep rules give
// from the stored lines. Each run is a child process (this test program
// itself, with its crash step in the environment) on a database of its own.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "purchase_receipts/w_clrk.h"
#include "purchase_receipts/w_clrk_xz.h"
#include "tests/purchase_receipts/child_desk.h"

namespace purchase_receipts_test {
namespace {

// The user's moves in the child: a new receipt of order line 3 saved, or
// stored bill 0000000001 deleted.
void act(rt::ui::Application& app, rt::ui::ScriptedDialogs& dialogs, const std::string& action) {
  rt::ui::User user{app};
  auto& w = dynamic_cast<purchase_receipts::w_clrk&>(*user.open("w_clrk", rt::Value("")));
  if (action == "save") {
    user.click(w.cb_2);
    user.cell_pick(w.dw_1, 1, "gys", "G001");
    user.cell_dblclick(w.dw_2, 0, "");
    auto& picker = dynamic_cast<purchase_receipts::w_clrk_xz&>(*app.find_open("w_clrk_xz"));
    for (long row = 1; row <= picker.dw_1.rowcount(); ++row) {
      if (picker.dw_1.getitemdecimal(row, "id") == rt::Value(3)) user.cell_tick(picker.dw_1, row, "xz");
    }
    user.click(picker.cb_1);
    user.click(w.cb_4);
  } else {
    user.click(w.cb_1);
    for (long row = 1; row <= w.dw_1.rowcount(); ++row) {
      if (w.dw_1.getitemstring(row, "lsh") == rt::Value("0000000001")) user.cell_click(w.dw_1, row, "lsh");
    }
    dialogs.queue_answer(1);
    user.click(w.cb_3);
  }
}

// Run only as the child; the parent starts it with the environment set.
TEST(DISABLED_StoppedDead, Child) {
  ChildDesk desk(test_support::stopping_backend());
  act(desk.app, desk.dialogs, std::getenv("CRASH_ACTION"));
  _exit(0);
}

// Stops the action before each of its statements in turn, until it runs
// through; the order states always follow the stored lines.
void stop_at_every_step(const char* action, const char* bill) {
  test_support::stop_before_every_statement({
      .child_test = "DISABLED_StoppedDead.Child",
      .action = action,
      .table = "cl_rk",
      .lsh = bill,
      .saved_lines = 1,
      .step_limit = 500,
      .prepare =
          [](test_support::DemoDb& db) {
            OrderStates::recompute(db.sqlca());
            ASSERT_EQ(db.sqlca().commit(), 0);
          },
      .check = [](test_support::DemoDb& db, const std::string& when,
                  bool /*ran_through*/) { OrderStates::expect_follow_the_lines(db.sqlca(), when); },
  });
}

TEST(StoppedDead, ASavedReceiptAndItsOrderStatesAreStoredTogetherOrNotAtAll) {
  stop_at_every_step("save", "0000000007");
}

TEST(StoppedDead, ADeletedReceiptAndItsOrderStatesGoTogetherOrNotAtAll) { stop_at_every_step("delete", "0000000001"); }

}  // namespace
}  // namespace purchase_receipts_test
