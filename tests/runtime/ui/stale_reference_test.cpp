/*
 * Shows what happens when code holds on to a window or control after the window has closed. One
 * window's handlers reach into another, either through a Ref kept in a global or through the
 * application's global window variable. While the target is open the access goes through; once it
 * has closed, the access throws, the handler ends at that point, and the failure is shown in a
 * notice. The note lines before and after each access reveal how far the handler came.
 */
#include <gmock/gmock.h>

#include "tests/runtime/ui/ui_fixture.h"

namespace probe {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// A reference kept in a global after its window closed, as the application's
// globals keep the active bill list.
rt::ui::Ref<rt::ui::Button> kept_button;

// A second window whose handlers reach into w_probe: through the kept
// reference, and through the global window variable.
class w_peer : public rt::ui::Window {
 public:
  void create() override {
    add(cb_1, "cb_1");
    add(cb_2, "cb_2");
  }
  long cb_1_clicked() {
    note("peer cb_1 begin");
    // The arrow checks the target before the assignment, so with w_probe closed this throws and
    // the end note below is not written.
    kept_button->text = "reached";
    note("peer cb_1 end");
    return 1;
  }
  long cb_2_clicked() {
    note("peer cb_2 begin");
    app().global<w_probe>("w_probe")->title = "reached";
    note("peer cb_2 end");
    return 1;
  }
  rt::ui::Button cb_1, cb_2;
};

const rt::ui::VtableInfo* getVtableInfo_w_peer() {
  static const rt::ui::VtableInfo info{"w_peer",
                                       &rt::ui::make_window<w_peer>,
                                       {{"cb_1", rt::Event::clicked, rt::ui::handler<&w_peer::cb_1_clicked>},
                                        {"cb_2", rt::Event::clicked, rt::ui::handler<&w_peer::cb_2_clicked>}}};
  return &info;
}

class StaleReferences : public UiFixture {
 protected:
  StaleReferences() { app.register_window(getVtableInfo_w_peer()); }
  // The reference is a global built on this test's app, so it would otherwise carry over into the
  // next test. This body runs before the base class destroys app.
  ~StaleReferences() override { kept_button.clear(); }

  w_peer& open_peer() { return dynamic_cast<w_peer&>(*user.open("w_peer")); }
};

TEST_F(StaleReferences, AReferenceReadsTheControlWhileItsWindowIsOpen) {
  w_probe& w = open_probe();
  kept_button = rt::ui::Ref<rt::ui::Button>(app, w.cb_1);
  user.click(open_peer().cb_1);
  EXPECT_EQ(w.cb_1.text, "reached");
  EXPECT_TRUE(app.runtime_errors().empty());
}

TEST_F(StaleReferences, AReferenceToAClosedWindowIsReportedInsteadOfFollowed) {
  w_probe& w = open_probe();
  kept_button = rt::ui::Ref<rt::ui::Button>(app, w.cb_1);
  user.close(w);
  EXPECT_EQ(kept_button.get(), nullptr);
  w_peer& peer = open_peer();
  // Dispatch does not let the failure escape to the caller: it records a runtime error and answers
  // -1 in place of the handler's 1.
  auto log = log_of([&] { EXPECT_EQ(app.dispatch(peer, &peer.cb_1, rt::Event::clicked, {}), -1); });
  EXPECT_THAT(log, ElementsAre("peer cb_1 begin"));
  ASSERT_EQ(app.runtime_errors().size(), 1u);
  EXPECT_EQ(app.runtime_errors()[0].where, "w_peer.cb_1.clicked");
  ASSERT_EQ(dialogs.shown().size(), 1u);
  EXPECT_EQ(dialogs.shown()[0].title, "运行时错误");
  // The notice names both ends of the failure: the control that was wanted and the handler that
  // wanted it.
  EXPECT_THAT(dialogs.shown()[0].text, HasSubstr("w_probe.cb_1"));
  EXPECT_THAT(dialogs.shown()[0].text, HasSubstr("w_peer.cb_1.clicked"));
}

TEST_F(StaleReferences, AReopenedWindowDoesNotReviveAnOldReference) {
  kept_button = rt::ui::Ref<rt::ui::Button>(app, open_probe().cb_1);
  user.close(*app.find_open("w_probe"));
  w_probe& again = open_probe();
  // The new window has the same class and control names, so a reference that looked its target up
  // by name would wrongly come alive here.
  EXPECT_EQ(kept_button.get(), nullptr);
  EXPECT_NE(rt::ui::Ref<rt::ui::Button>(app, again.cb_1).get(), nullptr);
}

TEST_F(StaleReferences, TheGlobalVariableOfAClosedWindowIsReported) {
  user.close(open_probe());
  auto log = log_of([&] { user.click(open_peer().cb_2); });
  EXPECT_THAT(log, ElementsAre("peer cb_2 begin"));
  ASSERT_EQ(dialogs.shown().size(), 1u);
  EXPECT_THAT(dialogs.shown()[0].text, HasSubstr("w_probe"));
}

TEST_F(StaleReferences, AnEmptyReferenceFailsAsACall) {
  rt::ui::Ref<rt::ui::Button> empty;
  // Asking with get() yields null without failing, which lets a caller test a reference; following
  // it throws.
  EXPECT_EQ(empty.get(), nullptr);
  EXPECT_THROW(*empty, rt::ui::StaleReference);
}

TEST_F(StaleReferences, AWindowReferenceTurnsStaleWhenTheWindowCloses) {
  w_probe& w = open_probe();
  rt::ui::Ref<w_probe> ref(app, w);
  EXPECT_EQ(ref.get(), &w);
  user.close(w);
  EXPECT_THROW(ref->title = "x", rt::ui::StaleReference);
}

}  // namespace
}  // namespace probe
