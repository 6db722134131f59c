/*
 * Follows a window through its life: creation of its controls, constructor events, open, activate,
 * resize, close, destructor events and destruction. The tests drive the application or the
 * simulated user and compare the lines that handlers and control ancestors add to the shared
 * probe_log. Since log_of clears that log before it runs an action, set-up done outside the action
 * leaves no lines in the result. A second small window records which object parameter its events
 * can see.
 */
#include <gmock/gmock.h>

#include "tests/runtime/ui/ui_fixture.h"

namespace probe {
namespace {

using testing::ElementsAre;

std::vector<std::string> names_of(const std::vector<rt::ui::Control*>& controls) {
  std::vector<std::string> names;
  for (const auto* c : controls) names.push_back(c->name());
  return names;
}

using WindowLife = UiFixture;

TEST_F(WindowLife, CreateMakesTheControlsInOrderAndListsThemInControl) {
  w_probe& w = open_probe();
  EXPECT_EQ(w.class_name(), "w_probe");
  EXPECT_THAT(names_of(w.control),
              ElementsAre("cb_1", "sle_1", "ddlb_1", "cb_2", "st_1", "gb_1", "cb_3", "cb_4", "cb_5", "uo_1"));
  EXPECT_EQ(&w.cb_2.parent(), &w);
  EXPECT_FALSE(w.never_created.created());
  EXPECT_EQ(app.find_open("w_probe"), &w);
}

// cb_1 is the one control with a constructor handler of its own, and that handler calls super
// first, so its ancestor line comes before the line with the parameter. The other controls have no
// such row and show the ancestor alone.
TEST_F(WindowLife, ConstructorsRunInControlOrderBeforeOpenWithTheParameterReadable) {
  auto log = log_of([&] { open_probe("visit"); });
  EXPECT_THAT(log, ElementsAre("cb_1.constructor ancestor", "cb_1.constructor visit", "sle_1.constructor ancestor",
                               "ddlb_1.constructor ancestor", "cb_2.constructor ancestor", "st_1.constructor ancestor",
                               "gb_1.constructor ancestor", "cb_3.constructor ancestor", "cb_4.constructor ancestor",
                               "cb_5.constructor ancestor", "uo_1.constructor ancestor", "open visit", "activate"));
}

// Notes which object parameter its open and activate find in `message`.
class w_receiver : public rt::ui::Window {
 public:
  void create() override {}
  long open() { return seen("open"); }
  long activate() { return seen("activate"); }

 private:
  long seen(const std::string& event) {
    const rt::ui::Control* given = message().powerobjectparm;
    note(event + " sees " + (given ? given->name() : "nothing"));
    return 0;
  }
};

const rt::ui::VtableInfo kReceiver{"w_receiver",
                                   &rt::ui::make_window<w_receiver>,
                                   {{"w_receiver", rt::Event::open, rt::ui::handler<&w_receiver::open>},
                                    {"w_receiver", rt::Event::activate, rt::ui::handler<&w_receiver::activate>}}};

TEST_F(WindowLife, AnObjectParameterIsInPowerobjectparmWhileTheWindowOpensOrActivates) {
  w_probe& first = open_probe();
  app.register_window(&kReceiver);
  // The assertion sits in a lambda, so a failure leaves the lambda and not the test; the log
  // comparison below still runs.
  auto log = log_of([&] { ASSERT_NE(app.openwindow("w_receiver", first.cb_1), nullptr); });
  EXPECT_THAT(log, ElementsAre("open sees cb_1", "activate sees cb_1"));
  EXPECT_TRUE(app.message().openparameter.is_null());
  // Not kept: a later activation must not reach a control whose window may be gone.
  EXPECT_EQ(app.message().powerobjectparm, nullptr);
  // The receiver is already open, so this call raises activate without open, yet the new parameter
  // cb_2 is readable during it.
  EXPECT_THAT(log_of([&] { app.openwindow("w_receiver", first.cb_2); }), ElementsAre("activate sees cb_2"));
  EXPECT_THAT(log_of([&] { user.activate(*app.find_open("w_receiver")); }), ElementsAre("activate sees nothing"));
}

TEST_F(WindowLife, AnOpenWindowIsActivatedInsteadOfOpenedTwice) {
  w_probe& w = open_probe("a");
  // No constructor or open line may appear: the second call returns the window that is already
  // there.
  auto log = log_of([&] { EXPECT_EQ(app.openwindow("w_probe", "b"), &w); });
  EXPECT_THAT(log, ElementsAre("activate"));
  EXPECT_EQ(app.open_windows().size(), 1u);
}

// Closing makes two passes over the controls. The destructor event of the last control, uo_1,
// comes before the destruction of the first, cb_1, so a destructor handler runs before any control
// of the window has been destroyed.
TEST_F(WindowLife, CloseRunsDestructorsThenDestroysInControlOrder) {
  w_probe& w = open_probe();
  auto log = log_of([&] { EXPECT_TRUE(user.close(w)); });
  EXPECT_THAT(
      log, ElementsAre("close", "cb_1.destructor ancestor", "sle_1.destructor ancestor", "ddlb_1.destructor ancestor",
                       "cb_2.destructor ancestor", "st_1.destructor ancestor", "gb_1.destructor ancestor",
                       "cb_3.destructor ancestor", "cb_4.destructor ancestor", "cb_5.destructor ancestor",
                       "uo_1.destructor ancestor", "destroy cb_1", "destroy sle_1", "destroy ddlb_1", "destroy cb_2",
                       "destroy st_1", "destroy gb_1", "destroy cb_3", "destroy cb_4", "destroy cb_5", "destroy uo_1"));
  EXPECT_EQ(app.find_open("w_probe"), nullptr);
  EXPECT_TRUE(app.open_windows().empty());
}

TEST_F(WindowLife, AWindowClosedByItsOwnHandlerStaysUsableUntilTheHandlerEnds) {
  w_probe& w = open_probe();
  w.title = "kept";
  auto log = log_of([&] { user.click(w.cb_4); });
  // Guards the front, second and back reads below, which would be undefined on an empty or shorter
  // log.
  ASSERT_GE(log.size(), 3u);
  EXPECT_EQ(log.front(), "cb_4.clicked");
  EXPECT_EQ(log[1], "close");
  // The handler reads its own title after closing, so the window object must outlive closewindow
  // until the handler returns. The second closewindow finds the window closed and answers -1
  // without failing.
  EXPECT_EQ(log.back(), "cb_4 after close: open=0 title=kept closing again=-1");
  EXPECT_EQ(app.find_open("w_probe"), nullptr);
  EXPECT_TRUE(app.runtime_errors().empty());
}

TEST_F(WindowLife, AnUnknownWindowClassFailsAsACall) {
  // The direct call throws to its caller and records nothing: the single runtime error counted
  // below comes from user.open, which turns the same failure into a record, a notice and a null
  // result.
  EXPECT_THROW(app.openwindow("w_missing", "x"), rt::CallFailed);
  EXPECT_EQ(user.open("w_missing"), nullptr);
  ASSERT_EQ(app.runtime_errors().size(), 1u);
  EXPECT_EQ(app.runtime_errors()[0].where, "open w_missing");
  ASSERT_EQ(dialogs.shown().size(), 1u);
  EXPECT_EQ(dialogs.shown()[0].title, rt::ui::kRuntimeErrorTitle);
}

TEST_F(WindowLife, ResizeSetsTheSizeThenRaisesResize) {
  w_probe& w = open_probe();
  auto log = log_of([&] { user.resize(w, 3502, 2664); });
  // The handler prints the window's width member beside the event argument; 3502 in both places
  // shows the size was stored before the event was raised.
  EXPECT_THAT(log, ElementsAre("resize 3502x2664 width=3502"));
  EXPECT_EQ(w.height, 2664);
}

TEST_F(WindowLife, OnWindowFollowsOpenAndClose) {
  std::vector<std::string> seen;
  app.on_window = [&](rt::ui::Window& w, bool opened) {
    // The window is passed by reference on closing as well, so it must still exist and know its
    // class name when the callback runs.
    seen.push_back(w.class_name() + (opened ? " opened" : " closed"));
  };
  user.close(open_probe());
  EXPECT_THAT(seen, ElementsAre("w_probe opened", "w_probe closed"));
}

}  // namespace
}  // namespace probe
