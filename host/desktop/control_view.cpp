/*
 * Copies a control's state onto its widget at each refresh and passes input the other way through
 * act(); detached_ shuts both paths. A new follow or growth is only stored: it shows at the next
 * refresh, when place() works the geometry out afresh from the layout.
 */
#include "host/desktop/control_view.h"

#include "host/render/layout_units.h"
#include "runtime/ui/window.h"

namespace desktop {

ControlView::ControlView(FrontEnd& front, rt::ui::Control& control, QWidget* widget)
    : QObject(widget), front_(front), control_(control), widget_(widget) {
  widget_->setObjectName(QString::fromStdString(control.name()));
}

void ControlView::refresh() {
  if (detached_) return;
  apply_common();
  show_content();
}

void ControlView::detach() {
  // deleteLater() waits for the event loop, so the flag must stop calls that arrive before then.
  detached_ = true;
  deleteLater();
}

std::vector<QWidget*> ControlView::tab_stops() const {
  if (control_.taborder == 0 || !(widget_->focusPolicy() & Qt::TabFocus)) return {};
  return {widget_};
}

void ControlView::apply_common() {
  place();
  widget_->setVisible(control_.visible);
  widget_->setEnabled(control_.enabled);
  widget_->setFont(render::font_in_pixels(control_.textsize));
  QPalette palette = widget_->palette();
  palette.setColor(QPalette::Base, render::to_qcolor(control_.backcolor));
  palette.setColor(QPalette::Text, render::to_qcolor(control_.textcolor));
  palette.setColor(QPalette::WindowText, render::to_qcolor(control_.textcolor));
  widget_->setPalette(palette);
}

void ControlView::place() {
  QRect rect = render::to_pixels(control_.x, control_.y, control_.width, control_.height);
  QSize natural = natural_size();
  if (control_.width <= 0) rect.setWidth(natural.width());
  if (control_.height <= 0 || !takes_layout_height()) rect.setHeight(natural.height());
  // Growth comes after the natural size, so it adds to either. With growth 40 by 10, a view that
  // only moves right shifts 40 pixels in x.
  if (follow_.grows) rect.setSize(rect.size() + growth_);
  rect.translate(follow_.moves_right ? growth_.width() : 0, follow_.moves_down ? growth_.height() : 0);
  widget_->setGeometry(rect);
}

bool ControlView::act(const FrontEnd::Action& action) {
  if (detached_) return false;
  return front_.act(&control_.parent(), action);
}

}  // namespace desktop
