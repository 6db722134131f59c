/*
 * Checks how message boxes are answered from a queue the test fills beforehand. A click on cb_5
 * asks a question and takes the queued answer; 1 lets the handler go on to a plain message, 2
 * stops it there. The boxes are kept in dialogs.shown() in the order they appeared.
 */
#include <gmock/gmock.h>

#include "tests/runtime/ui/ui_fixture.h"

namespace probe {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using Dialogs = UiFixture;

TEST_F(Dialogs, TheQueuedAnswerIsGivenAndEveryDialogRecorded) {
  w_probe& w = open_probe();
  dialogs.queue_answer(1);
  auto log = log_of([&] { user.click(w.cb_5); });
  EXPECT_THAT(log, ElementsAre("cb_5 answer 1"));
  ASSERT_EQ(dialogs.shown().size(), 2u);
  const rt::ui::ShownDialog& question = dialogs.shown()[0];
  EXPECT_TRUE(question.confirmation);
  EXPECT_EQ(question.title, "系统提示");
  EXPECT_EQ(question.text, "是否确认删除此条记录");
  // The default button differs from the answer given, which shows that the answer comes from the
  // queue and not from the default.
  EXPECT_EQ(question.default_button, 2);
  EXPECT_EQ(question.answer, 1);
  EXPECT_FALSE(dialogs.shown()[1].confirmation);
  EXPECT_EQ(dialogs.shown()[1].text, "已删除");
  // One queued answer was enough for two boxes: the plain message takes none.
  EXPECT_EQ(dialogs.pending_answers(), 0u);
}

TEST_F(Dialogs, TheSecondAnswerStopsTheAction) {
  w_probe& w = open_probe();
  dialogs.queue_answer(2);
  // Dispatched directly because the handler's own result is compared here; user.click tells just
  // whether the click was taken.
  EXPECT_EQ(app.dispatch(w, &w.cb_5, rt::Event::clicked, {}), 2);
  EXPECT_EQ(dialogs.shown().size(), 1u);
}

TEST_F(Dialogs, AQuestionWithoutAnswerStopsTheScenarioNamingTheQuestion) {
  w_probe& w = open_probe();
  probe_log.clear();
  try {
    user.click(w.cb_5);
    FAIL() << "the click went on without an answer";
  } catch (const rt::ui::NoAnswerQueued& e) {
    EXPECT_THAT(e.what(), HasSubstr("是否确认删除此条记录"));
  }
  EXPECT_TRUE(app.runtime_errors().empty()) << "the dispatcher must not swallow it";
  ASSERT_EQ(dialogs.shown().size(), 1u);
  // The question is recorded before the exception leaves, with 0 standing for no answer, a value
  // queue_answer refuses.
  EXPECT_EQ(dialogs.shown()[0].answer, 0);
  EXPECT_TRUE(probe_log.empty()) << "the handler went no further";
  EXPECT_TRUE(user.click(w.cb_1)) << "the window stays usable";
}

TEST_F(Dialogs, AnAnswerOtherThanOneOrTwoIsAScriptMistake) {
  EXPECT_THROW(dialogs.queue_answer(0), std::invalid_argument);
  EXPECT_THROW(dialogs.queue_answer(3), std::invalid_argument);
  EXPECT_EQ(dialogs.pending_answers(), 0u);
}

}  // namespace
}  // namespace probe
