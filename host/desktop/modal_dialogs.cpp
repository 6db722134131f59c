#include "host/desktop/modal_dialogs.h"

#include <QApplication>
#include <QGridLayout>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <algorithm>
#include <cstdio>
#include <utility>

namespace desktop {

namespace {

QMessageBox::Icon icon_of(rt::ui::Icon icon) {
  switch (icon) {
    case rt::ui::Icon::information:
      return QMessageBox::Information;
    case rt::ui::Icon::stopsign:
      return QMessageBox::Critical;
    case rt::ui::Icon::exclamation:
      return QMessageBox::Warning;
    case rt::ui::Icon::question:
      return QMessageBox::Question;
    case rt::ui::Icon::none:
      break;
  }
  return QMessageBox::NoIcon;
}

QStringList captions_of(rt::ui::Buttons buttons) {
  switch (buttons) {
    case rt::ui::Buttons::yesno:
      return {QStringLiteral("是(&Y)"), QStringLiteral("否(&N)")};
    case rt::ui::Buttons::okcancel:
      return {QStringLiteral("确定"), QStringLiteral("取消")};
    case rt::ui::Buttons::ok:
      break;
  }
  return {QStringLiteral("确定")};
}

// Pixels a window manager's title bar gives its icon and buttons.
constexpr int kTitleBarButtons = 160;

// The title bar shows the title beside its icon and buttons: a box narrower
// than they are cuts the title short ("信…").
void widen_for_title(QMessageBox& box) {
  auto* grid = qobject_cast<QGridLayout*>(box.layout());
  if (!grid) return;
  QFont title_font = box.font();
  title_font.setBold(true);
  int width = QFontMetrics(title_font).horizontalAdvance(box.windowTitle()) + kTitleBarButtons;
  grid->addItem(new QSpacerItem(width, 0), grid->rowCount(), 0, 1, grid->columnCount());
}

QString details_of(const std::vector<std::string>& problems) {
  QStringList lines;
  for (const auto& what : problems) lines << QString::fromStdString(what);
  return lines.join('\n');
}

}  // namespace

void ModalDialogs::notice(const std::string& title, const std::string& text, rt::ui::Icon icon) {
  ask(title, text, icon, rt::ui::Buttons::ok, 1);
  record({false, title, text, icon, 1, 0});
}

int ModalDialogs::confirm(const std::string& title, const std::string& question, rt::ui::Icon icon,
                          rt::ui::Buttons buttons, int default_button) {
  int answer = ask(title, question, icon, buttons, default_button);
  record({true, title, question, icon, default_button, answer});
  return answer;
}

// The box stands over the active window while that window is shown. It is
// held by a guarded pointer: should its window go away while the box is up,
// the box goes with it and the answer is the second button's, the safe one.
int ModalDialogs::ask(const std::string& title, const std::string& text, rt::ui::Icon icon, rt::ui::Buttons buttons,
                      int default_button) {
  std::vector<std::string> problems = std::exchange(problems_, {});
  if (mode_ == Mode::take_default) return default_button;
  if (before_show_) before_show_();
  QWidget* over = QApplication::activeWindow();
  QPointer<QMessageBox> box =
      new QMessageBox(icon_of(icon), QString::fromStdString(title), QString::fromStdString(text), QMessageBox::NoButton,
                      over && over->isVisible() ? over : nullptr);
  box->setObjectName(QStringLiteral("runtime_dialog"));
  if (icon == rt::ui::Icon::stopsign && !problems.empty()) box->setDetailedText(details_of(problems));
  widen_for_title(*box);
  std::vector<QPushButton*> choices;
  for (const QString& caption : captions_of(buttons))
    choices.push_back(box->addButton(caption, choices.empty() ? QMessageBox::AcceptRole : QMessageBox::RejectRole));
  int preset = std::clamp(default_button, 1, static_cast<int>(choices.size()));
  box->setDefaultButton(choices[preset - 1]);
  box->setEscapeButton(choices.back());
  box->exec();
  int answer = box && box->clickedButton() == choices.front() ? 1 : 2;
  delete box.data();
  return answer;
}

void ModalDialogs::record(rt::ui::ShownDialog shown) {
  std::string answer = shown.confirmation ? " answered " + std::to_string(shown.answer) : "";
  std::fprintf(stderr, "materials: %s \"%s\" \"%s\"%s\n", shown.confirmation ? "confirmation" : "notice",
               shown.title.c_str(), shown.text.c_str(), answer.c_str());
  shown_.push_back(std::move(shown));
}

}  // namespace desktop
