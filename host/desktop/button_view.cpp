/*
 * Shows a runtime button as a Qt push button and hands its clicks to the runtime.
 */
#include "host/desktop/button_view.h"

namespace desktop {

ButtonView::ButtonView(FrontEnd& front, rt::ui::Button& button, QWidget* parent)
    : ControlView(front, button, new QPushButton(parent)),
      button_(button),
      widget_(static_cast<QPushButton*>(widget())) {
  // Otherwise Enter in a dialog could press it.
  widget_->setAutoDefault(false);
  QObject::connect(widget_, &QPushButton::clicked, this,
                   [this] { act([this](rt::ui::User& user) { return user.click(button_); }); });
}

void ButtonView::show_content() { widget_->setText(QString::fromStdString(button_.text)); }

}  // namespace desktop
