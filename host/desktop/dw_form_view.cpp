/*
 * Lays out the header and detail objects of a DataWindow as labels and editors for one row, and
 * turns input in them into user actions run through act(). show_content() builds the widgets anew
 * when the definition's address changes and otherwise only refreshes them; the fields point into
 * that definition. Editors report back by signals: leave() handles an edit that ended, pick() a
 * chosen entry, and both then let keep_refused() restore a refused edit. Mouse presses and focus
 * changes come through an event filter set on each widget and its inner parts.
 */
#include "host/desktop/dw_form_view.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTimer>
#include <QToolButton>
#include <algorithm>

#include "host/desktop/drop_down_combo.h"
#include "host/render/layout_units.h"
#include "runtime/call_failed.h"

namespace desktop {

using rt::dw::BandKind;
using rt::dw::ObjectKind;

namespace {

// Set on a field that a mouse press is giving the focus to.
const char* const kFocusedByPress = "focused_by_press";
// The look a field has now: its border and whether it is read-only.
const char* const kLook = "form_look";

Qt::Alignment alignment_of(rt::dw::Align a) {
  if (a == rt::dw::Align::center) return Qt::AlignHCenter | Qt::AlignVCenter;
  if (a == rt::dw::Align::right) return Qt::AlignRight | Qt::AlignVCenter;
  return Qt::AlignLeft | Qt::AlignVCenter;
}

// The border the layout gives, drawn by a style sheet on the widget that
// shows the text; no padding, so the text has the whole box.
QString look_of(const rt::dw::LayoutObject& obj, bool read_only) {
  // A border wins over an underline when an object has both.
  QString border = obj.border      ? QStringLiteral("border: 1px solid black;")
                   : obj.underline ? QStringLiteral("border: none; border-bottom: 1px solid black;")
                                   : QStringLiteral("border: none;");
  QString ground = read_only ? QStringLiteral("background: palette(window);") : QString();
  return border + ground + QStringLiteral("padding: 0px; margin: 0px;");
}

void set_look(QWidget* editor, const rt::dw::LayoutObject& obj, bool read_only) {
  QString look = look_of(obj, read_only);
  // A new style sheet makes Qt polish the widget again, and every refresh comes through here, so
  // an unchanged look is skipped.
  if (editor->property(kLook).toString() == look) return;
  editor->setProperty(kLook, look);
  // The type selector keeps the rule to the combo itself, so its inner line edit and list do not
  // take the border.
  if (qobject_cast<QComboBox*>(editor)) {
    editor->setStyleSheet(QStringLiteral("QComboBox { %1 }").arg(look));
  } else {
    CellEditors::line_edit_of(editor)->setStyleSheet(QStringLiteral("QLineEdit { %1 }").arg(look));
  }
}

// The editor stays enabled when read-only, so it can still take focus and clicks. Only the ways to
// change its value are shut: the text, the combo's list, keys and wheel, and an editor's button if
// it has one.
void set_read_only(QWidget* editor, bool read_only) {
  if (auto* combo = dynamic_cast<DropDownCombo*>(editor)) {
    combo->set_read_only(read_only);
    if (combo->lineEdit()) combo->lineEdit()->setReadOnly(read_only);
    return;
  }
  CellEditors::line_edit_of(editor)->setReadOnly(read_only);
  if (auto* button = editor->findChild<QToolButton*>()) button->setEnabled(!read_only);
}

bool has_focus(const QWidget* editor) {
  QWidget* focus = QApplication::focusWidget();
  // The focus often sits on an inner part, such as the line edit of an editable combo.
  return focus && (focus == editor || editor->isAncestorOf(focus));
}

// A field lower than its text needs grows downwards, so no glyph loses its bottom rows.
QRect fitted(QRect box, const QWidget* w) {
  // A box 16 pixels high around a widget that needs 20 becomes 20, its top edge unmoved; a higher
  // box is left as it is.
  box.setHeight(std::max(box.height(), w->minimumSizeHint().height()));
  return box;
}

}  // namespace

DwFormView::DwFormView(FrontEnd& front, rt::ui::DataWindowControl& dw, QWidget* parent)
    : ControlView(front, dw, new QWidget(parent)),
      dw_(dw),
      editors_(dw, CellEditors::user_actions(dw, [this](const FrontEnd::Action& a) { return act(a); })) {
  widget()->setAutoFillBackground(true);
}

// The row on display, counted from 1. With five rows, a current row of 3 gives 3 and a current row
// of 0 gives 1; with no rows the result is 0, which the callers take as nothing to show or edit.
long DwFormView::shown_row() const {
  if (dw_.rowcount() < 1) return 0;
  return dw_.getrow() >= 1 && dw_.getrow() <= dw_.rowcount() ? dw_.getrow() : 1;
}

// Only the heights of header bands listed before the wanted one add up: after a header 100 units
// high, the detail band starts at 100 and the header itself at 0. The result is in layout units,
// not pixels.
long DwFormView::band_top(BandKind kind) const {
  long top = 0;
  for (const auto& band : dw_.definition().bands) {
    if (band.kind == kind) return top;
    if (band.kind == BandKind::header) top += band.height;
  }
  return top;
}

void DwFormView::build() {
  // Deleting a widget also ends its signal connections, and with them the copies of Field that
  // their lambdas hold.
  for (const auto& f : fields_) delete f.widget;
  fields_.clear();
  built_for_ = dw_.has_object() ? &dw_.definition() : nullptr;
  if (!built_for_) return;
  for (const auto& obj : built_for_->objects) {
    if (obj.band != BandKind::header && obj.band != BandKind::detail) continue;
    const rt::dw::Column* column = nullptr;
    if (obj.kind == ObjectKind::column) {
      auto at = std::find_if(built_for_->columns.begin(), built_for_->columns.end(),
                             [&](const rt::dw::Column& c) { return c.name == obj.name; });
      if (at != built_for_->columns.end()) column = &*at;
    }
    QWidget* w = make_widget(obj, column);
    // When no editor was made for a column, its widget is a label and the column is stored as
    // null. The rest of the class relies on this: a null column means the widget is a QLabel,
    // which show_label() casts to unchecked.
    fields_.push_back({&obj, qobject_cast<QLabel*>(w) ? nullptr : column, w});
    if (fields_.back().column) connect_editor(fields_.back());
  }
}

QWidget* DwFormView::make_widget(const rt::dw::LayoutObject& obj, const rt::dw::Column* column) {
  // No column, or a null result from make(), leads to a label instead.
  QWidget* w = column ? editors_.make(widget(), *column, shown_row()) : nullptr;
  bool editor = w != nullptr;
  if (!editor) w = new QLabel(widget());
  w->setObjectName(QString::fromStdString(obj.name));
  if (QLineEdit* edit = editor ? CellEditors::line_edit_of(w) : nullptr) edit->setObjectName(w->objectName());
  w->setFont(render::font_in_pixels(obj.font.points, obj.font.weight));
  w->installEventFilter(this);
  // Focus and mouse events go to the inner part they hit, not to the editor around it, so each
  // part needs the filter as well.
  for (QWidget* part : w->findChildren<QWidget*>()) part->installEventFilter(this);
  QRect box = render::to_pixels(obj.x, band_top(obj.band) + obj.y, obj.width, obj.height);
  // The font and the border both enter the minimum size that fitted() reads, so they are set
  // before the geometry.
  if (editor) set_look(w, obj, false);
  w->setGeometry(editor ? fitted(box, w) : box);
  return w;
}

void DwFormView::connect_editor(const Field& field) {
  QLineEdit* edit = CellEditors::line_edit_of(field.widget);
  if (edit) {
    // editingFinished comes on Enter as well as on losing the focus. The field is captured by
    // value because fields_ may still grow and move its elements while build() runs.
    QObject::connect(edit, &QLineEdit::editingFinished, this, [this, field] { leave(field); });
    // The field stays on its value after Enter, ready to be typed over.
    QObject::connect(edit, &QLineEdit::returnPressed, edit, &QLineEdit::selectAll);
  }
  // activated comes only from a choice by the user, so the index show_value() sets does not come
  // back as a pick.
  if (auto* combo = qobject_cast<QComboBox*>(field.widget))
    QObject::connect(combo, &QComboBox::activated, this, [this, field] { pick(field); });
}

std::vector<QWidget*> DwFormView::tab_stops() const {
  std::vector<std::pair<int, QWidget*>> fields;
  for (const auto& f : fields_) {
    if (!f.column) continue;
    int tab = dw_.gettaborder(f.object->name);
    // Tab values 20, 10, 20 give the field of 10 first, then the two of 20 in layout order. A
    // control whose own tab order is 0 offers no stops at all.
    if (tab > 0 && control().taborder > 0) fields.emplace_back(tab, f.widget);
  }
  std::stable_sort(fields.begin(), fields.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<QWidget*> stops;
  for (const auto& [tab, widget] : fields) stops.push_back(widget);
  return stops;
}

void DwFormView::show_content() {
  // The same test as in build(), with null for no object, so losing the object also removes the
  // old fields.
  if (built_for_ != (dw_.has_object() ? &dw_.definition() : nullptr)) build();
  long row = shown_row();
  for (const auto& f : fields_) show_field(f, row);
}

void DwFormView::show_field(const Field& field, long row) {
  field.widget->setVisible(dw_.object_visible(field.object->name));
  // A failed call ends the refresh of this field alone; show_content() goes on with the next one.
  try {
    if (field.column) {
      show_editor(field, row);
    } else {
      show_label(field, row);
    }
  } catch (const rt::CallFailed&) {
  }
}

void DwFormView::show_label(const Field& field, long row) {
  const auto& obj = *field.object;
  auto* label = static_cast<QLabel*>(field.widget);
  bool text = obj.kind == ObjectKind::text;
  // A text shows even without rows; anything else needs a row and is blank at row 0.
  label->setText(QString::fromStdString(text      ? dw_.object_text(obj.name)
                                        : row > 0 ? dw_.display_text(row, obj.name)
                                                  : ""));
  label->setAlignment(alignment_of(obj.align));
}

// A field being edited, or holding an edit the DataWindow keeps pending,
// shows the edit's text; any other its display text.
void DwFormView::show_editor(const Field& field, long row) {
  QWidget* editor = field.widget;
  bool read_only = row < 1 || !dw_.can_edit(row, field.object->name);
  set_read_only(editor, read_only);
  set_look(editor, *field.object, read_only);
  editor->setFocusPolicy(dw_.gettaborder(field.object->name) > 0 ? Qt::StrongFocus : Qt::ClickFocus);
  CellEditors::set_row(editor, row);
  QLineEdit* edit = CellEditors::line_edit_of(editor);
  if (edit) edit->setAlignment(alignment_of(field.object->align));
  // Both row and column must match, since a pending edit belongs to a single cell.
  bool pending_here = dw_.edit_pending() && dw_.getrow() == row && dw_.getcolumnname() == field.object->name;
  if (row > 0 && (has_focus(editor) || pending_here)) return editors_.show(editor, *field.column);
  QString display = row > 0 ? QString::fromStdString(dw_.display_text(row, field.object->name)) : QString();
  if (auto* combo = dynamic_cast<DropDownCombo*>(editor)) {
    // The combo looks up its entry by the stored value; the display text serves when no entry has
    // that value.
    combo->show_value(row > 0 ? dw_.getitem(row, field.object->name) : rt::Value(), display);
  } else if (edit && edit->text() != display) {
    // Reached only for a changed text, as setText() would drop the cursor position and the
    // selection.
    edit->setText(display);
  }
}

void DwFormView::leave(const Field& field) {
  auto input = editors_.ended(field.widget, *field.column);
  CellEditors::restart(field.widget);
  if (!input || input->kind != CellInput::left) return;
  // The pending state is looked at only after this action, for the action decides whether the
  // value is taken or refused.
  act([this](rt::ui::User& user) { return user.leave_cell(dw_); });
  keep_refused(field);
}

void DwFormView::pick(const Field& field) {
  auto input = editors_.ended(field.widget, *field.column);
  CellEditors::restart(field.widget);
  if (!input || input->kind != CellInput::picked) return;
  // The input is captured by value, so the action has its own copy of the row, column and value.
  act([this, input](rt::ui::User& user) { return user.cell_pick(dw_, input->row, input->column, input->value); });
  keep_refused(field);
}

// The DataWindow kept a refused edit pending in this cell: the field keeps
// the focus and the text typed, so the user can mend it.
void DwFormView::keep_refused(const Field& field) {
  if (!dw_.edit_pending() || dw_.getcolumnname() != field.object->name) return;
  QLineEdit* edit = CellEditors::line_edit_of(field.widget);
  if (edit) edit->setText(QString::fromStdString(dw_.edit_text()));
  CellEditors::hold_typed(field.widget);
  // Runs from the event loop, after the focus change in progress is over, which would otherwise
  // take the focus away again. With the widget as context, the call is dropped if the widget is
  // deleted first.
  QTimer::singleShot(0, field.widget, [w = field.widget] { w->setFocus(Qt::OtherFocusReason); });
}

const DwFormView::Field* DwFormView::field_of(QObject* watched) const {
  QWidget* widget = qobject_cast<QWidget*>(watched);
  // The watched object may be the field's own widget or any part inside it.
  for (const auto& f : fields_)
    if (f.widget == watched || f.widget->isAncestorOf(widget)) return &f;
  return nullptr;
}

// A field reached with the mouse has its whole text selected, as Tab leaves
// it: the press that gave it the focus places no cursor.
bool DwFormView::eventFilter(QObject* watched, QEvent* event) {
  QEvent::Type type = event->type();
  if (type != QEvent::FocusIn && type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick)
    return false;  // every paint and hover passes here
  const Field* field = field_of(watched);
  if (!field) return false;
  if (type != QEvent::FocusIn) return press(*field, event, watched);
  if (QLineEdit* edit = qobject_cast<QLineEdit*>(watched)) {
    // Qt gives the focus before it delivers the press, so press() finds this flag already set.
    edit->setProperty(kFocusedByPress, static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason);
    // Swaps the display text for the edit text as the focus arrives, before press() selects it.
    if (field->column) editors_.show(field->widget, *field->column);
  }
  return false;
}

bool DwFormView::press(const Field& field, QEvent* event, QObject* watched) {
  bool dbl = event->type() == QEvent::MouseButtonDblClick;
  // Objects of the header band belong to no row and are reported with row 0.
  long row = field.object->band == BandKind::detail ? shown_row() : 0;
  std::string object = field.object->name;
  act([this, row, object, dbl](rt::ui::User& user) {
    return dbl ? user.cell_dblclick(dw_, row, object) : user.cell_click(dw_, row, object);
  });
  auto* edit = qobject_cast<QLineEdit*>(watched);
  if (dbl || !edit || !edit->property(kFocusedByPress).toBool()) return false;
  // The flag serves one press: it is swallowed so the selection stays, and the next press in the
  // focused field places the cursor as usual.
  edit->setProperty(kFocusedByPress, false);
  edit->selectAll();
  return true;
}

}  // namespace desktop
