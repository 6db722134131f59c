// What the application hands its host's log: every runtime error as it is
// recorded and every statement the database refused a DataWindow, each with
// the time by the application's clock.
#include <gtest/gtest.h>

#include <vector>

#include "tests/runtime/ui/grid_window.h"
#include "tests/runtime/ui/ui_fixture.h"

namespace probe {
namespace {

class LoggedProblems : public UiFixture {
 protected:
  LoggedProblems() {
    rt::dw::register_object(d_probe_unit());
    app.register_window(getVtableInfo_w_grid());
    app.on_logged = [this](const rt::ui::RuntimeError& e) { logged.push_back(e); };
  }

  std::vector<rt::ui::RuntimeError> logged;
};

TEST_F(LoggedProblems, ARefusedRetrieveIsLoggedWithItsStatementButIsNoRuntimeError) {
  use_database();  // no table item: the grid's retrieve fails as it opens
  ASSERT_NE(user.open("w_grid"), nullptr);
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_EQ(logged[0].where, "w_grid.dw_1.dberror");
  EXPECT_EQ(logged[0].statement, d_probe_grid().select);
  EXPECT_NE(logged[0].what.find(db->on_server() ? "relation \"item\" does not exist" : "no such table: item"),
            std::string::npos)
      << logged[0].what;
  EXPECT_EQ(rt::to_canonical(logged[0].time), "2024-05-06 08:30:00");
  EXPECT_TRUE(app.runtime_errors().empty());
}

TEST_F(LoggedProblems, EveryRuntimeErrorIsLoggedAsItIsRecorded) {
  w_probe& w = open_probe();
  clock.set(rt::DateTime{{2024, 5, 6}, {17, 45, 10, 0}});
  user.click(w.cb_3);
  user.open("w_missing");
  ASSERT_EQ(logged.size(), 2u);
  EXPECT_EQ(logged[0].where, "w_probe.cb_3.clicked");
  EXPECT_EQ(logged[0].what, "control commandbutton is not on a window");
  EXPECT_EQ(logged[0].statement, "");
  EXPECT_EQ(rt::to_canonical(logged[0].time), "2024-05-06 17:45:10");
  EXPECT_EQ(logged[1].where, "open w_missing");
  EXPECT_EQ(app.runtime_errors().size(), 2u);
}

}  // namespace
}  // namespace probe
