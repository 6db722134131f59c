#include "host/desktop/dw_form_view.h"

#include <QFocusEvent>
#include <QLabel>
#include <QMouseEvent>
#include <algorithm>

#include "host/render/layout_units.h"
#include "runtime/call_failed.h"

namespace desktop {

using rt::dw::BandKind;
using rt::dw::ObjectKind;

namespace {

// Set on a field that a mouse press is giving the focus to.
const char* const kFocusedByPress = "focused_by_press";

Qt::Alignment alignment_of(rt::dw::Align a) {
  if (a == rt::dw::Align::center) return Qt::AlignHCenter | Qt::AlignVCenter;
  if (a == rt::dw::Align::right) return Qt::AlignRight | Qt::AlignVCenter;
  return Qt::AlignLeft | Qt::AlignVCenter;
}

}  // namespace

DwFormView::DwFormView(FrontEnd& front, rt::ui::DataWindowControl& dw, QWidget* parent)
    : ControlView(front, dw, new QWidget(parent)), dw_(dw) {
  widget()->setAutoFillBackground(true);
}

long DwFormView::shown_row() const {
  if (dw_.rowcount() < 1) return 0;
  return dw_.getrow() >= 1 && dw_.getrow() <= dw_.rowcount() ? dw_.getrow() : 1;
}

long DwFormView::band_top(BandKind kind) const {
  long top = 0;
  for (const auto& band : dw_.definition().bands) {
    if (band.kind == kind) return top;
    if (band.kind == BandKind::header) top += band.height;
  }
  return top;
}

void DwFormView::build() {
  for (const auto& f : fields_) delete f.widget;
  fields_.clear();
  built_for_ = dw_.has_object() ? &dw_.definition() : nullptr;
  if (!built_for_) return;
  for (const auto& obj : built_for_->objects) {
    if (obj.band != BandKind::header && obj.band != BandKind::detail) continue;
    bool column = obj.kind == ObjectKind::column && dw_.column_index(obj.name) >= 0;
    QWidget* w = column ? static_cast<QWidget*>(new QLineEdit(widget())) : new QLabel(widget());
    w->setObjectName(QString::fromStdString(obj.name));
    w->setGeometry(render::to_pixels(obj.x, band_top(obj.band) + obj.y, obj.width, obj.height));
    w->setFont(render::font_in_pixels(obj.font.points, obj.font.weight));
    w->installEventFilter(this);
    fields_.push_back({&obj, w});
    if (auto* edit = qobject_cast<QLineEdit*>(w)) {
      if (dw_.gettaborder(obj.name) == 0) edit->setFocusPolicy(Qt::ClickFocus);
      QObject::connect(edit, &QLineEdit::editingFinished, this, [this, f = fields_.back()] { leave(f); });
      // The field stays on its value after Enter, ready to be typed over.
      QObject::connect(edit, &QLineEdit::returnPressed, edit, &QLineEdit::selectAll);
    }
  }
}

std::vector<QWidget*> DwFormView::tab_stops() const {
  std::vector<std::pair<int, QWidget*>> fields;
  for (const auto& f : fields_) {
    if (!qobject_cast<QLineEdit*>(f.widget)) continue;
    int tab = dw_.gettaborder(f.object->name);
    if (tab > 0 && control().taborder > 0) fields.emplace_back(tab, f.widget);
  }
  std::stable_sort(fields.begin(), fields.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<QWidget*> stops;
  for (const auto& [tab, widget] : fields) stops.push_back(widget);
  return stops;
}

void DwFormView::show_content() {
  if (built_for_ != (dw_.has_object() ? &dw_.definition() : nullptr)) build();
  long row = shown_row();
  for (const auto& f : fields_) show_field(f, row);
}

void DwFormView::show_field(const Field& field, long row) {
  const auto& obj = *field.object;
  field.widget->setVisible(dw_.object_visible(obj.name));
  try {
    if (auto* label = qobject_cast<QLabel*>(field.widget)) {
      bool text = obj.kind == ObjectKind::text;
      label->setText(QString::fromStdString(text      ? dw_.object_text(obj.name)
                                            : row > 0 ? dw_.display_text(row, obj.name)
                                                      : ""));
      label->setAlignment(alignment_of(obj.align));
      return;
    }
    auto* edit = static_cast<QLineEdit*>(field.widget);
    edit->setReadOnly(row < 1 || !dw_.can_edit(row, obj.name));
    edit->setAlignment(alignment_of(obj.align));
    if (!edit->hasFocus()) edit->setText(row > 0 ? QString::fromStdString(dw_.display_text(row, obj.name)) : QString());
  } catch (const rt::CallFailed&) {
  }
}

void DwFormView::leave(const Field& field) {
  auto* edit = static_cast<QLineEdit*>(field.widget);
  long row = shown_row();
  if (row < 1 || edit->isReadOnly() || !edit->isModified()) return;
  edit->setModified(false);
  std::string text = edit->text().toStdString(), column = field.object->name;
  act([this, row, column, text](rt::ui::User& user) { return user.cell_type(dw_, row, column, text); });
}

// A field reached with the mouse has its whole text selected, as Tab leaves
// it: the press that gave it the focus places no cursor.
bool DwFormView::eventFilter(QObject* watched, QEvent* event) {
  auto* edit = qobject_cast<QLineEdit*>(watched);
  if (edit && event->type() == QEvent::FocusIn)
    edit->setProperty(kFocusedByPress, static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason);
  bool press = event->type() == QEvent::MouseButtonPress, dbl = event->type() == QEvent::MouseButtonDblClick;
  if (!press && !dbl) return false;
  for (const auto& f : fields_) {
    if (f.widget != watched) continue;
    long row = f.object->band == BandKind::detail ? shown_row() : 0;
    std::string object = f.object->name;
    act([this, row, object, dbl](rt::ui::User& user) {
      return dbl ? user.cell_dblclick(dw_, row, object) : user.cell_click(dw_, row, object);
    });
  }
  if (!press || !edit || !edit->property(kFocusedByPress).toBool()) return false;
  edit->setProperty(kFocusedByPress, false);
  edit->selectAll();
  return true;
}

}  // namespace desktop
