#include "host/desktop/group_box_view.h"

namespace desktop {

GroupBoxView::GroupBoxView(FrontEnd& front, rt::ui::GroupBox& box, QWidget* parent)
    : ControlView(front, box, new QGroupBox(parent)), box_(box), widget_(static_cast<QGroupBox*>(widget())) {
  widget_->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void GroupBoxView::show_content() {
  widget_->setTitle(QString::fromStdString(box_.text));
  widget_->lower();
}

}  // namespace desktop
