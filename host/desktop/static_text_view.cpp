/*
 * Shows a runtime static text in a QLabel, copying text, alignment and background colour anew each
 * time show_content runs.
 */
#include "host/desktop/static_text_view.h"

#include "host/render/layout_units.h"

namespace desktop {

namespace {

Qt::Alignment alignment_of(int alignment) {
  // Values other than 1 and 2, such as 0, fall to the left.
  if (alignment == 1) return Qt::AlignHCenter;
  if (alignment == 2) return Qt::AlignRight;
  return Qt::AlignLeft;
}

}  // namespace

StaticTextView::StaticTextView(FrontEnd& front, rt::ui::StaticText& text, QWidget* parent)
    : ControlView(front, text, new QLabel(parent)), text_(text), widget_(static_cast<QLabel*>(widget())) {
  // Without this the label would not paint the background colour set in show_content.
  widget_->setAutoFillBackground(true);
}

void StaticTextView::show_content() {
  widget_->setText(QString::fromStdString(text_.text));
  widget_->setAlignment(alignment_of(text_.alignment) | Qt::AlignVCenter);
  QPalette palette = widget_->palette();
  palette.setColor(QPalette::Window, render::to_qcolor(text_.backcolor));
  widget_->setPalette(palette);
}

}  // namespace desktop
