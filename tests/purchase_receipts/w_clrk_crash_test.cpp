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

using test_support::kStoppedDead;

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

// Runs the child to its Nth statement: kStoppedDead when it was killed there, else its exit code.
int run_child(const std::string& db, long stop_at, const char* action) {
  return test_support::run_child("DISABLED_StoppedDead.Child", {"CRASH_DB=" + db, "CRASH_AT=" + std::to_string(stop_at),
                                                                std::string("CRASH_ACTION=") + action});
}

class StoppedDead : public ::testing::Test {
 protected:
  // Stops the action before each of its statements in turn, until it runs through.
  void stop_at_every_step(const char* action, const char* bill, long lines_when_stored) {
    for (long step = 1;; ++step) {
      test_support::DemoDb db;
      OrderStates::recompute(db.sqlca());
      ASSERT_EQ(db.sqlca().commit(), 0);
      int exit_code = run_child(db.path(), step, action);
      ASSERT_TRUE(exit_code == kStoppedDead || exit_code == 0) << "step " << step << " exit " << exit_code;
      if (!db.on_server()) {
        EXPECT_EQ(test_support::query_value(db.sqlca(), "PRAGMA integrity_check").debug(), "ok");
      }
      long lines =
          test_support::query_value(db.sqlca(), "SELECT count(*) FROM cl_rk WHERE lsh = ?", {bill}, rt::Type::Long)
              .as_long();
      EXPECT_TRUE(lines == 0 || lines == lines_when_stored) << "step " << step << ": " << lines << " lines";
      OrderStates::expect_follow_the_lines(db.sqlca(), "killed before statement " + std::to_string(step));
      if (exit_code == 0) {
        EXPECT_EQ(lines, std::string(action) == "save" ? lines_when_stored : 0) << "the action ran through";
        return;
      }
      ASSERT_LT(step, 500) << "the action never ran through";
    }
  }
};

TEST_F(StoppedDead, ASavedReceiptAndItsOrderStatesAreStoredTogetherOrNotAtAll) {
  stop_at_every_step("save", "0000000007", 1);
}

TEST_F(StoppedDead, ADeletedReceiptAndItsOrderStatesGoTogetherOrNotAtAll) {
  test_support::DemoDb probe;
  long stored = test_support::query_value(probe.sqlca(), "SELECT count(*) FROM cl_rk WHERE lsh = '0000000001'", {},
                                          rt::Type::Long)
                    .as_long();
  ASSERT_GT(stored, 0);
  stop_at_every_step("delete", "0000000001", stored);
}

}  // namespace
}  // namespace purchase_receipts_test
