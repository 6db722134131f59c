// The runtime's dialogs as message boxes: Enter takes the preselected
// button, Escape the second, and every box shown is kept with its answer.
#include "host/desktop/modal_dialogs.h"

#include <gtest/gtest.h>

#include <QPointer>
#include <QTimer>

#include "tests/desktop/widget_driver.h"

namespace {

// Each test queues a key in a DialogAnswerer, opens a box through ModalDialogs and compares the
// answer, or what the answerer saw of the box, with the expected value. The key has to be queued
// first, because confirm returns only once it has an answer. Two cases do without a key: a box
// that loses its window, and the mode that takes the default.
struct AnswerCase {
  int default_button;
  int key;
  int answer;
};

TEST(ModalDialogsTest, KeysAnswerAsTheButtonsTheyPress) {
  desktop_tests::qt_app();
  // The third case tells Escape from Enter: with button 1 preselected, Enter gives 1 but Escape
  // still gives 2.
  const AnswerCase cases[] = {
      {1, Qt::Key_Return, 1}, {2, Qt::Key_Return, 2}, {1, Qt::Key_Escape, 2}, {2, Qt::Key_Escape, 2}};
  for (const auto& c : cases) {
    // A new answerer and a new ModalDialogs for each case keep seen() and shown() at one entry, so
    // index 0 is this case's box.
    desktop_tests::DialogAnswerer answerer;
    answerer.queue(c.key);
    desktop::ModalDialogs dialogs;
    int answer = dialogs.confirm("系统提示", "是否确认删除此条记录", rt::ui::Icon::question, rt::ui::Buttons::yesno,
                                 c.default_button);
    EXPECT_EQ(answer, c.answer) << "default " << c.default_button << ", key " << c.key;
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].answer, c.answer);
    EXPECT_EQ(answerer.seen(), QStringList{QStringLiteral("系统提示: 是否确认删除此条记录")});
  }
}

TEST(ModalDialogsTest, TheBoxShowsItsIconButtonsAndPreselectedDefault) {
  desktop_tests::qt_app();
  const struct {
    rt::ui::Icon icon;
    rt::ui::Buttons buttons;
    int default_button;
    const char* look;
  } cases[] = {
      {rt::ui::Icon::question, rt::ui::Buttons::yesno, 2, "icon 4, 是(&Y)/否(&N), default 否(&N)"},
      {rt::ui::Icon::stopsign, rt::ui::Buttons::yesno, 1, "icon 3, 是(&Y)/否(&N), default 是(&Y)"},
      {rt::ui::Icon::exclamation, rt::ui::Buttons::okcancel, 1, "icon 2, 确定/取消, default 确定"},
  };
  for (const auto& c : cases) {
    desktop_tests::DialogAnswerer answerer;
    // Escape merely closes the box; the answer is ignored, since this loop checks only the look.
    answerer.queue(Qt::Key_Escape);
    desktop::ModalDialogs dialogs;
    dialogs.confirm("系统提示", "是否保存", c.icon, c.buttons, c.default_button);
    EXPECT_EQ(answerer.looks(), QStringList{QString::fromUtf8(c.look)});
  }
  desktop_tests::DialogAnswerer answerer;
  answerer.queue(Qt::Key_Return);
  desktop::ModalDialogs().notice("信息提示", "存盘成功！", rt::ui::Icon::information);
  EXPECT_EQ(answerer.looks(), QStringList{QStringLiteral("icon 1, 确定, default 确定")});
}

// The title bar shows the title beside its icon and three buttons, some
// 40 pixels each; a narrower box cuts the title short.
TEST(ModalDialogsTest, TheBoxIsWideEnoughForItsTitle) {
  desktop_tests::qt_app();
  desktop_tests::DialogAnswerer answerer;
  answerer.queue(Qt::Key_Return);
  desktop::ModalDialogs().notice("信息提示", "存盘成功！", rt::ui::Icon::information);
  ASSERT_EQ(answerer.widths().size(), 1u);
  QFont title_font = QApplication::font();
  title_font.setBold(true);
  // 4 * 40 is 160 pixels for the icon and three buttons, added to the title measured in bold.
  EXPECT_GE(answerer.widths()[0], QFontMetrics(title_font).horizontalAdvance(QStringLiteral("信息提示")) + 4 * 40);
}

TEST(ModalDialogsTest, ABoxWhoseWindowGoesAwayAnswersTheSecondButton) {
  desktop_tests::qt_app();
  auto* window = new QWidget;
  window->show();
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  // The timer fires inside confirm, while the box is open. Having the window as its context
  // cancels the call if the window is already gone.
  QTimer::singleShot(50, window, [window] { window->deleteLater(); });
  desktop::ModalDialogs dialogs;
  // QPointer turns null when the window is destroyed, where the raw pointer would dangle.
  QPointer<QWidget> gone = window;
  // Button 1 is the default here, so an answer of 2 cannot come from taking the default.
  EXPECT_EQ(dialogs.confirm("系统提示", "是否保存", rt::ui::Icon::question, rt::ui::Buttons::yesno, 1), 2);
  QApplication::processEvents();
  EXPECT_TRUE(gone.isNull());
}

TEST(ModalDialogsTest, NoticeShowsAndRunWithoutAUserTakesTheDefault) {
  desktop_tests::qt_app();
  desktop_tests::DialogAnswerer answerer;
  answerer.queue(Qt::Key_Return);
  desktop::ModalDialogs shown;
  shown.notice("信息提示", "存盘成功！", rt::ui::Icon::information);
  EXPECT_EQ(answerer.seen(), QStringList{QStringLiteral("信息提示: 存盘成功！")});

  // No key is queued for this one; the default, 2, comes back and the question is still recorded
  // in shown().
  desktop::ModalDialogs unattended(desktop::ModalDialogs::Mode::take_default);
  EXPECT_EQ(
      unattended.confirm("系统提示", "打印前请确认已经保存数据", rt::ui::Icon::question, rt::ui::Buttons::yesno, 2), 2);
  EXPECT_EQ(unattended.shown().size(), 1u);
}

}  // namespace
