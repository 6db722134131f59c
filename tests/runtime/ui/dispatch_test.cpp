/*
 * Checks the path of one event through the application: the ancestor runs first, then the window's
 * handler, and the result goes back to whoever raised the event. The probe handlers log their
 * steps, so the order of the lines shows the order of the calls. Failed calls inside an event are
 * looked up in app.runtime_errors(), which names the event they ended.
 */
#include <gmock/gmock.h>

#include "tests/runtime/ui/ui_fixture.h"

namespace probe {
namespace {

using testing::ElementsAre;

using Dispatch = UiFixture;

TEST_F(Dispatch, HandlerResultsAndEventresult) {
  w_probe& w = open_probe();
  // No handler in the table returns 42 itself, so a 42 can come just from here. The cb_2 case
  // raises cb_1 on its way, which gives 7, and still ends with 42: a nested event leaves
  // eventresult alone.
  app.message().eventresult = 42;
  struct Case {
    const char* what;
    rt::ui::Control* control;
    rt::Event event;
    long result;
  } cases[] = {
      {"a handler's own result", &w.cb_1, rt::Event::clicked, 7},
      {"a handler returning no value gives eventresult", &w.cb_2, rt::Event::clicked, 42},
      {"the window's handler returning no value", nullptr, rt::Event::activate, 42},
      {"no handler, but the outside class has one", &w.sle_1, rt::Event::constructor, 0},
      {"neither handler nor outside class", &w.st_1, rt::Event::clicked, 0},
      {"a handler ended by a failed call", &w.cb_3, rt::Event::clicked, -1},
  };
  for (const Case& c : cases) EXPECT_EQ(app.dispatch(w, c.control, c.event, {}), c.result) << c.what;
}

TEST_F(Dispatch, TheAncestorRunsFirstAndItsResultIsIgnored) {
  w_probe& w = open_probe();
  auto log = log_of([&] { EXPECT_EQ(w.raise(w.cb_1, rt::Event::clicked), 7); });
  EXPECT_THAT(log, ElementsAre("cb_1.clicked ancestor", "cb_1.clicked"));
}

TEST_F(Dispatch, AFailingAncestorEndsTheEventThere) {
  w_probe& w = open_probe();
  // The flag is static and so applies to the class, not to cb_1 alone.
  ProbeButton::fail_clicked = true;
  // The click still counts as taken: true says that the control accepted it, not that its event
  // succeeded.
  auto log = log_of([&] { EXPECT_TRUE(user.click(w.cb_1)); });
  EXPECT_THAT(log, ElementsAre("cb_1.clicked ancestor fails"));
  EXPECT_EQ(w.title, "");
  ASSERT_EQ(app.runtime_errors().size(), 1u);
  // "where" names the control whose event ended, "what" the call that failed inside it.
  EXPECT_EQ(app.runtime_errors()[0].where, "w_probe.cb_1.clicked");
  EXPECT_EQ(app.runtime_errors()[0].what, "probe_button.clicked failed");
  EXPECT_TRUE(dialogs.shown().empty()) << "a failed call is recorded, not shown";
}

// Notes each ancestor it runs.
class NotingRunner : public rt::ui::AncestorRunner {
 public:
  // Logs first and then hands over to the base class, which runs the ancestor. Without that call
  // the "ancestor" lines would be missing from the log.
  std::optional<long> run(rt::ui::Control& c, rt::Event e, const rt::EventArgs& a) override {
    note("runner " + c.name() + "." + rt::event_name(e));
    return AncestorRunner::run(c, e, a);
  }
};

TEST_F(Dispatch, EveryAncestorRunsThroughTheApplicationsRunner) {
  w_probe& w = open_probe();
  NotingRunner runner;
  app.set_ancestor_runner(&runner);
  auto by_handler = log_of([&] { user.click(w.cb_1); });
  auto without_handler = log_of([&] { w.raise(w.sle_1, rt::Event::constructor); });
  // The application was given the address of a local object, so it is taken back before that
  // object goes out of scope. Null restores the plain behaviour: the ancestor still runs, without
  // the extra line.
  app.set_ancestor_runner(nullptr);
  auto plain = log_of([&] { user.click(w.cb_1); });
  EXPECT_THAT(by_handler, ElementsAre("runner cb_1.clicked", "cb_1.clicked ancestor", "cb_1.clicked"));
  EXPECT_THAT(without_handler, ElementsAre("runner sle_1.constructor", "sle_1.constructor ancestor"));
  EXPECT_THAT(plain, ElementsAre("cb_1.clicked ancestor", "cb_1.clicked"));
}

TEST_F(Dispatch, ARaisedEventRunsNestedBeforeTheRaisingHandlerGoesOn) {
  w_probe& w = open_probe();
  auto log = log_of([&] { user.click(w.cb_2); });
  EXPECT_THAT(log, ElementsAre("cb_2.clicked begin", "cb_1.clicked ancestor", "cb_1.clicked", "cb_2 got 7"));
}

TEST_F(Dispatch, AFailureInsideARaisedEventEndsOnlyThatEvent) {
  w_probe& w = open_probe();
  ProbeButton::fail_clicked = true;
  auto log = log_of([&] { user.click(w.cb_2); });
  // The raising handler receives -1 as the result and goes on, while the recorded error names
  // cb_1, where the failure happened, and not cb_2.
  EXPECT_THAT(log, ElementsAre("cb_2.clicked begin", "cb_1.clicked ancestor fails", "cb_2 got -1"));
  ASSERT_EQ(app.runtime_errors().size(), 1u);
  EXPECT_EQ(app.runtime_errors()[0].where, "w_probe.cb_1.clicked");
}

TEST_F(Dispatch, AFailedCallEndsTheHandlerAndKeepsWhatItDid) {
  w_probe& w = open_probe();
  auto log = log_of([&] { user.click(w.cb_3); });
  EXPECT_TRUE(log.empty()) << "nothing after the failed call ran";
  EXPECT_EQ(w.title, "before the failure");
  ASSERT_EQ(app.runtime_errors().size(), 1u);
  EXPECT_EQ(app.runtime_errors()[0].where, "w_probe.cb_3.clicked");
  EXPECT_EQ(app.runtime_errors()[0].what, "control commandbutton is not on a window");
}

TEST_F(Dispatch, RaisingAnEventOfAnotherWindowsControlFails) {
  w_probe& w = open_probe();
  // A second window of the same class has a cb_1 of its own. Class and control name match, so the
  // refusal must rest on which window the control belongs to.
  w_probe stray;
  EXPECT_THROW(w.raise(stray.cb_1, rt::Event::clicked), rt::CallFailed);
}

TEST_F(Dispatch, OnEventSeesEveryEventWithItsResultHandledOrNot) {
  w_probe& w = open_probe();
  std::vector<std::string> events;
  app.on_event = [&](const std::string& where, long result) { events.push_back(where + " " + std::to_string(result)); };
  user.click(w.cb_2);
  user.focus(w.st_1);
  // An event is reported once its result is known, so the nested cb_1 comes before the cb_2 that
  // raised it. The focus on st_1 has no handler and is reported with 0.
  EXPECT_THAT(events, ElementsAre("w_probe.cb_1.clicked 7", "w_probe.cb_2.clicked 0", "w_probe.st_1.getfocus 0"));
}

}  // namespace
}  // namespace probe
