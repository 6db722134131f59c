/*
 * Passes the user's typing to the runtime and copies the runtime's text and limit back into the
 * line edit.
 */
#include "host/desktop/line_edit_view.h"

namespace desktop {

LineEditView::LineEditView(FrontEnd& front, rt::ui::SingleLineEdit& edit, QWidget* parent)
    : ControlView(front, edit, new QLineEdit(parent)), edit_(edit), widget_(static_cast<QLineEdit*>(widget())) {
  // textEdited is not emitted by setText(), so an update from show_content() does not come back as
  // typing.
  QObject::connect(widget_, &QLineEdit::textEdited, this, [this](const QString& text) {
    act([this, text](rt::ui::User& user) { return user.type(edit_, text.toStdString()); });
  });
}

void LineEditView::show_content() {
  widget_->setMaxLength(edit_.limit > 0 ? edit_.limit : 32767);
  QString text = QString::fromStdString(edit_.text);
  // Setting an equal text would still move the cursor to the end.
  if (widget_->text() != text) widget_->setText(text);
}

}  // namespace desktop
