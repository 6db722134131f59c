/*
 * Copies a group box's caption and back colour onto a GroupFrame and lowers it beneath its sibling
 * widgets at each update.
 */
#include "host/desktop/group_box_view.h"

#include "host/render/layout_units.h"

namespace desktop {

GroupBoxView::GroupBoxView(FrontEnd& front, rt::ui::GroupBox& box, QWidget* parent)
    : ControlView(front, box, new GroupFrame(parent)), box_(box), widget_(static_cast<GroupFrame*>(widget())) {
  widget_->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void GroupBoxView::show_content() {
  widget_->set_caption(QString::fromStdString(box_.text));
  QPalette palette = widget_->palette();
  // GroupFrame fills the caption's gap with the Window colour.
  palette.setColor(QPalette::Window, render::to_qcolor(box_.backcolor));
  widget_->setPalette(palette);
  widget_->lower();
}

}  // namespace desktop
