#include "host/desktop/window_view.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <algorithm>
#include <cmath>

#include "host/desktop/button_view.h"
#include "host/desktop/date_picker_view.h"
#include "host/desktop/dw_form_view.h"
#include "host/desktop/dw_grid_view.h"
#include "host/desktop/group_box_view.h"
#include "host/desktop/line_edit_view.h"
#include "host/desktop/list_box_view.h"
#include "host/desktop/static_text_view.h"
#include "host/render/layout_units.h"

namespace desktop {

namespace {

// The space between neighbours of a column of controls (the widgets with
// the same left edge), in pixels; a few pixels when the column has none.
int column_gap(const QRect& own, const std::vector<QRect>& others) {
  std::vector<QRect> column;
  for (const QRect& r : others)
    if (r.left() == own.left()) column.push_back(r);
  std::sort(column.begin(), column.end(), [](const QRect& a, const QRect& b) { return a.top() < b.top(); });
  int gap = 0;
  for (size_t i = 1; i < column.size(); ++i) {
    int between = column[i].top() - column[i - 1].bottom() - 1;
    if (between > 0 && (gap == 0 || between < gap)) gap = between;
  }
  return gap > 0 ? gap : 8;
}

}  // namespace

// A window over its opener is a dialog of it, so the window manager keeps
// it above the window it blocks.
WindowView::WindowView(FrontEnd& front, rt::ui::Window& window, QWidget* opener)
    : QWidget(opener, opener ? Qt::Dialog | Qt::WindowMaximizeButtonHint : Qt::Window),
      front_(front),
      window_(&window) {
  setObjectName(QString::fromStdString(window.class_name()));
  setAutoFillBackground(true);
  make_views();
  resize(render::to_pixels(window.width), render::to_pixels(window.height));
  refresh();
  opened_ = opening_size();
  setMinimumSize(opened_);
  resize(opened_);
  plan_following();
  place();
  focus_first(chain_tab_order());
}

void WindowView::make_views() {
  for (rt::ui::Control* c : window_->control)
    if (ControlView* v = make_view(*c)) views_.push_back(v);
}

ControlView* WindowView::make_view(rt::ui::Control& c) {
  using namespace rt::ui;
  if (auto* dw = dynamic_cast<DataWindowControl*>(&c)) {
    bool form = dw->has_object() && dw->definition().presentation == rt::dw::Presentation::freeform;
    return form ? static_cast<ControlView*>(new DwFormView(front_, *dw, this)) : new DwGridView(front_, *dw, this);
  }
  if (auto* b = dynamic_cast<Button*>(&c)) return new ButtonView(front_, *b, this);
  if (auto* t = dynamic_cast<StaticText*>(&c)) return new StaticTextView(front_, *t, this);
  if (auto* g = dynamic_cast<GroupBox*>(&c)) return new GroupBoxView(front_, *g, this);
  if (auto* e = dynamic_cast<SingleLineEdit*>(&c)) return new LineEditView(front_, *e, this);
  if (auto* l = dynamic_cast<DropDownListBox*>(&c)) return new ListBoxView(front_, *l, this);
  if (auto* d = dynamic_cast<DatePicker*>(&c)) return new DatePickerView(front_, *d, this);
  return nullptr;  // user objects have nothing to show
}

// The window's own size, widened and heightened where a shown control
// stands past its edge, by the margin of the leftmost (topmost) control.
QSize WindowView::opening_size() const {
  QRect controls;
  for (const auto& v : views_)
    if (v->widget()->isVisibleTo(this)) controls |= v->widget()->geometry();
  if (controls.isEmpty()) return size();
  return size().expandedTo(QSize(controls.right() + 1 + controls.left(), controls.bottom() + 1 + controls.top()));
}

// The shown DataWindows grow with the window; a control at or past the right
// (bottom) edge of one moves right (down) with it.
void WindowView::plan_following() {
  std::vector<const rt::ui::Control*> growing;
  for (const auto& v : views_)
    if (v->control().visible && dynamic_cast<rt::ui::DataWindowControl*>(&v->control()))
      growing.push_back(&v->control());
  for (auto& v : views_) {
    const rt::ui::Control& c = v->control();
    ControlView::Follow follow;
    follow.grows = std::find(growing.begin(), growing.end(), &c) != growing.end();
    for (const rt::ui::Control* g : growing) {
      follow.moves_right = follow.moves_right || c.x >= g->x + g->width;
      follow.moves_down = follow.moves_down || c.y >= g->y + g->height;
    }
    v->set_follow(follow);
  }
}

std::vector<long> WindowView::control_layout() const {
  std::vector<long> layout;
  for (const rt::ui::Control* c : window_->control) layout.insert(layout.end(), {c->x, c->y, c->width, c->height});
  return layout;
}

void WindowView::follow(QSize growth) {
  for (auto& v : views_)
    if (v) v->set_growth(growth.expandedTo(QSize(0, 0)));
  refresh();
}

// Tab goes through the controls by their tab values, equal values in the
// order of creation; a control of tab value 0 takes the focus by a click only.
std::vector<QWidget*> WindowView::chain_tab_order() {
  std::vector<ControlView*> ordered;
  for (auto& v : views_) {
    if (v->control().taborder > 0) ordered.push_back(v);
    QWidget* w = v->widget();
    if (v->control().taborder == 0) w->setFocusPolicy(Qt::FocusPolicy(w->focusPolicy() & ~Qt::TabFocus));
  }
  std::stable_sort(ordered.begin(), ordered.end(),
                   [](ControlView* a, ControlView* b) { return a->control().taborder < b->control().taborder; });
  std::vector<QWidget*> stops;
  for (ControlView* v : ordered)
    for (QWidget* stop : v->tab_stops()) stops.push_back(stop);
  for (size_t i = 1; i < stops.size(); ++i) QWidget::setTabOrder(stops[i - 1], stops[i]);
  return stops;
}

// The window opens with the focus on the first control Tab reaches.
void WindowView::focus_first(const std::vector<QWidget*>& stops) {
  for (QWidget* stop : stops) {
    if (stop->isVisibleTo(this) && stop->isEnabled()) {
      stop->setFocus(Qt::TabFocusReason);
      return;
    }
  }
}

// Centred when the window asks for it; afterwards wherever its handlers put it.
void WindowView::place() {
  QPoint at(window_->x, window_->y);
  if (window_->center) {
    QRect area = screen() ? screen()->availableGeometry() : QRect(0, 0, 1280, 800);
    move(area.center() - rect().center());
  } else {
    move(render::to_pixels(at.x()), render::to_pixels(at.y()));
  }
  placed_at_ = at;
}

void WindowView::refresh() {
  if (!window_) return;
  setWindowTitle(QString::fromStdString(window_->title));
  QPalette p = palette();
  p.setColor(QPalette::Window, render::to_qcolor(window_->backcolor));
  setPalette(p);
  QPoint at(window_->x, window_->y);
  if (at != placed_at_) {
    move(render::to_pixels(at.x()), render::to_pixels(at.y()));
    placed_at_ = at;
  }
  for (auto& v : views_)
    if (v) v->refresh();
  for (auto& v : revealed_)
    if (v) v->widget()->setGeometry(free_place(v->widget()));
}

void WindowView::reveal(std::string_view name) {
  ControlView* v = control_view(name);
  if (!v) return;
  v->control().visible = true;
  revealed_.push_back(v);
  refresh();
}

// Group boxes stand behind the controls they frame and are no obstacle.
QRect WindowView::free_place(const QWidget* widget) const {
  QRect own = widget->geometry();
  std::vector<QRect> others;
  for (const auto& v : views_) {
    if (!v || v->widget() == widget || !v->control().visible) continue;
    if (!dynamic_cast<rt::ui::GroupBox*>(&v->control())) others.push_back(v->widget()->geometry());
  }
  int gap = column_gap(own, others);
  std::vector<int> tops{own.top()};
  for (const QRect& r : others) tops.push_back(r.bottom() + 1 + gap);
  std::sort(tops.begin(), tops.end());
  for (int top : tops) {
    QRect at(own.left(), top, own.width(), own.height());
    bool covers = std::any_of(others.begin(), others.end(), [&](const QRect& r) { return r.intersects(at); });
    if (top >= own.top() && rect().contains(at) && !covers) return at;
  }
  return own;
}

void WindowView::detach() {
  for (auto& v : views_)
    if (v) v->detach();
  views_.clear();
  window_ = nullptr;
}

ControlView* WindowView::control_view(std::string_view name) const {
  for (const auto& v : views_)
    if (v && v->control().name() == name) return v;
  return nullptr;
}

QWidget* WindowView::control_widget(std::string_view name) const {
  ControlView* v = control_view(name);
  return v ? v->widget() : nullptr;
}

// The runtime hears of a size the user gave; a size the view took from the
// runtime goes back as the runtime's own figures, so nothing drifts by rounding.
void WindowView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (!window_ || size() == delivered_) return;
  delivered_ = size();
  bool runtime_size = size() == QSize(render::to_pixels(window_->width), render::to_pixels(window_->height));
  long w = runtime_size ? window_->width : std::lround(width() / render::kPixelsPerUnit);
  long h = runtime_size ? window_->height : std::lround(height() / render::kPixelsPerUnit);
  rt::ui::Window* target = window_;
  std::vector<long> before = control_layout();
  front_.act(target, [target, w, h](rt::ui::User& user) { return user.resize(*target, w, h); });
  if (window_) follow(control_layout() == before ? size() - opened_ : QSize(0, 0));
}

void WindowView::closeEvent(QCloseEvent* event) {
  if (window_) {
    rt::ui::Window* target = window_;
    front_.act(target, [target](rt::ui::User& user) { return user.close(*target); });
  }
  if (window_)
    event->ignore();
  else
    event->accept();
}

// Escape that a control did not take (a cell's edit takes it back) closes a
// window standing over its opener, as its close button does.
void WindowView::keyPressEvent(QKeyEvent* event) {
  if (event->key() != Qt::Key_Escape || !parentWidget() || !window_) return QWidget::keyPressEvent(event);
  close();
}

void WindowView::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() != QEvent::ActivationChange || !isActiveWindow() || !window_) return;
  rt::ui::Window* target = window_;
  front_.act(target, [target](rt::ui::User& user) { return user.activate(*target); });
}

}  // namespace desktop
