/*
 * Makes the Qt widgets in which a DataWindow's cells are edited and carries input between them and
 * the runtime. An editor's state sits on its outermost widget as properties: its row, whether the
 * user has typed, and whether a calendar pick has ended it. Keystrokes, drop-downs and calendar
 * picks go out through the actions as they happen. show brings the cell's value in until something
 * is typed, ended tells what is still to be handed over, and restart clears the state for a new
 * round.
 */
#include "host/desktop/cell_editors.h"

#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QRegularExpressionValidator>
#include <QToolButton>

#include "host/desktop/drop_down_combo.h"
#include "runtime/call_failed.h"
#include "runtime/dw/code_table.h"
#include "runtime/ui/window.h"

namespace desktop {

namespace {

using Entries = std::vector<DropDownCombo::Entry>;

// An editor on which a property was never set reads as row 0, not typed and not taken; rows count
// from 1, so 0 means no row.
const char* const kRow = "dw_row";
const char* const kTyped = "typed";
const char* const kCalendarTook = "calendar_took";

// The code table holds its values as text; a column that is not a string needs a decimal for a
// choice to match its stored values.
rt::Value stored_value(const rt::dw::Column& column, const std::string& text) {
  if (column.type == rt::Type::String) return rt::Value(text);
  return rt::todecimal(rt::Value(text));
}

Entries code_table_entries(const rt::dw::Column& column) {
  Entries entries;
  rt::dw::CodeTable codes(column.code_table);
  for (const auto& entry : codes.entries())
    entries.push_back({{QString::fromStdString(entry.display)}, stored_value(column, entry.value)});
  return entries;
}

int display_index(const DropDownCombo::Columns& columns, const rt::dw::Column& column) {
  for (size_t i = 0; i < columns.size(); ++i)
    if (columns[i].name == column.edit.dddw_display) return static_cast<int>(i);
  return -1;
}

// The list's columns; a display column kept out of sight in the list comes last, hidden.
DropDownCombo::Columns child_columns(rt::ui::DataWindowControl& dw, const rt::dw::Column& column) {
  rt::dw::DataWindow* child = dw.child(column.name);
  auto shown = child && child->has_object() ? DropDownCombo::columns_of(child->definition()) : DropDownCombo::Columns{};
  // With list columns a and b and display column c, the index is -1 and c is appended as index 2.
  // Callers can thus count on finding the display column, even when there is no child list at all.
  if (display_index(shown, column) < 0) shown.push_back({column.edit.dddw_display, {}, 0});
  return shown;
}

// The texts of `shown`, the list's columns as its headings name them, row by row.
Entries child_entries(rt::ui::DataWindowControl& dw, const rt::dw::Column& column,
                      const DropDownCombo::Columns& shown) {
  Entries entries;
  rt::dw::DataWindow* child = dw.child(column.name);
  if (!child) return entries;
  for (long r = 1; r <= child->rowcount(); ++r) {
    QStringList texts;
    for (const auto& c : shown) texts << QString::fromStdString(child->display_text(r, c.name));
    // The texts follow the order of `shown`, so the display index holds for each row, while the
    // stored value comes from the data column, which need not be shown.
    entries.push_back({texts, child->getitem(r, column.edit.dddw_data)});
  }
  return entries;
}

// "yyyy-mm-dd" becomes an input mask of digits; "########0.00" a validator
// of as many digits before and after the point.
void apply_mask(QLineEdit* edit, const std::string& mask) {
  QString m = QString::fromStdString(mask);
  if (m.contains('y') || m.contains('m') || m.contains('d')) {
    // "yyyy-mm-dd" becomes "9999-99-99", in which Qt keeps the hyphens as fixed separators.
    m.replace(QRegularExpression("[ymdhs]"), "9");
    edit->setInputMask(m);
    return;
  }
  int point = m.indexOf('.');
  // "########0.00" has nine digit places before the point and two after it, giving
  // -?\d{0,9}(\.\d{0,2})?. The minus sign is allowed although the mask does not show one.
  int whole = static_cast<int>((point < 0 ? m : m.left(point)).count(QRegularExpression("[#0]")));
  int places = point < 0 ? 0 : static_cast<int>(m.mid(point + 1).count(QRegularExpression("[#0]")));
  QString pattern = QStringLiteral("-?\\d{0,%1}").arg(whole);
  if (places > 0) pattern += QStringLiteral("(\\.\\d{0,%1})?").arg(places);
  edit->setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), edit));
}

// A masked edit left blank gives its separators alone: that is no text.
QString typed_text(const QLineEdit* edit) {
  QString text = edit->text();
  bool masked = !edit->inputMask().isEmpty();
  // An untouched "9999-99-99" reads "--", which has no digit and so gives an empty string.
  return masked && !text.contains(QRegularExpression("\\d")) ? QString() : text;
}

long row_of(const QWidget* editor) { return editor->property(kRow).toLongLong(); }

// Whether a date picked in its calendar has ended the editor already.
bool calendar_took(const QWidget* editor) { return editor->property(kCalendarTook).toBool(); }

// Every repaint brings the cell's text again: an edit that shows it already
// keeps its selection, so what the user types next replaces the whole value.
void show_text(QLineEdit* edit, const QString& text) {
  if (edit->text() == text) return;
  edit->setText(text);
  edit->selectAll();
}

}  // namespace

// The actions hold `dw` by reference, so it must outlive them. Only the drop-down's answer is
// passed back, as pick_date needs it; a calendar pick goes to the window and names no row or
// column.
CellEditors::Actions CellEditors::user_actions(rt::ui::DataWindowControl& dw,
                                               std::function<bool(const FrontEnd::Action&)> act) {
  auto dropdown = [&dw, act](long row, const std::string& column) {
    return act([&dw, row, column](rt::ui::User& user) { return user.cell_dropdown(dw, row, column); });
  };
  auto calendar = [&dw, act](const rt::Date& date) {
    act([&dw, date](rt::ui::User& user) { return user.calendar_pick(dw.parent(), date); });
  };
  auto keystroke = [&dw, act](long row, const std::string& column, const std::string& text) {
    act([&dw, row, column, text](rt::ui::User& user) { return user.cell_keystroke(dw, row, column, text); });
  };
  return {dropdown, calendar, keystroke};
}

QWidget* CellEditors::make(QWidget* parent, const rt::dw::Column& column, long row) const {
  QWidget* editor = nullptr;
  switch (column.edit.kind) {
    case rt::dw::EditKind::checkbox:
      // A checkbox column has no editor, so callers must expect null.
      return nullptr;
    case rt::dw::EditKind::ddlb:
      editor = make_combo(parent, column);
      break;
    case rt::dw::EditKind::dddw:
      editor = column.edit.dddw_object == "none" ? make_calendar_edit(parent, column.name) : make_combo(parent, column);
      break;
    default:
      editor = column.edit.drop_down ? make_calendar_edit(parent, column.name) : make_edit(parent, column);
      // make_edit applies the mask itself; the calendar's edit is made without the column's mask
      // and gets it here.
      if (column.edit.drop_down && column.edit.kind == rt::dw::EditKind::editmask)
        apply_mask(line_edit_of(editor), column.edit.mask);
  }
  set_row(editor, row);
  return editor;
}

// Handlers read the row when they fire instead of keeping the one they were made with, so an
// editor can be moved to another row.
void CellEditors::set_row(QWidget* editor, long row) { editor->setProperty(kRow, static_cast<qlonglong>(row)); }

QWidget* CellEditors::make_edit(QWidget* parent, const rt::dw::Column& column) const {
  auto* edit = new QLineEdit(parent);
  if (column.edit.limit > 0) edit->setMaxLength(column.edit.limit);
  if (column.edit.kind == rt::dw::EditKind::editmask) apply_mask(edit, column.edit.mask);
  pass_keystrokes(edit, edit, column.name);
  return edit;
}

void CellEditors::pass_keystrokes(QLineEdit* edit, QWidget* editor, const std::string& column) const {
  // textEdited reports the user's typing only; text set by show_text or after a calendar pick
  // neither marks the editor as typed nor reaches the runtime as a keystroke. The handler keeps
  // `this`, so the CellEditors must outlive its editors.
  QObject::connect(edit, &QLineEdit::textEdited, editor, [this, edit, editor, column] {
    editor->setProperty(kTyped, true);
    actions_.keystroke(row_of(editor), column, typed_text(edit).toStdString());
    // Filled after the keystroke has reached the runtime, whose handler may have narrowed the list
    // by the new text, as the dispatch-slip window does for ccr.
    if (auto* combo = dynamic_cast<DropDownCombo*>(editor)) combo->fill();
  });
}

QWidget* CellEditors::make_combo(QWidget* parent, const rt::dw::Column& column) const {
  if (column.edit.kind == rt::dw::EditKind::ddlb)
    return new DropDownCombo(parent, false, {}, 0, [column] { return code_table_entries(column); });
  std::string name = column.name;
  DropDownCombo::Columns columns = child_columns(dw_, column);
  // The columns are fixed here, but the rows come from a function, so they can be read again after
  // the child list changes.
  auto* combo = new DropDownCombo(parent, column.edit.allow_typing, columns, display_index(columns, column),
                                  [this, column, columns] { return child_entries(dw_, column, columns); });
  combo->set_list_width_percent(column.edit.dddw_width_percent);
  // The runtime hears of the drop-down before the list opens; its answer is not used here.
  combo->before_popup([this, combo, name] { actions_.dropdown(row_of(combo), name); });
  if (combo->isEditable()) pass_keystrokes(combo->lineEdit(), combo, name);
  return combo;
}

QWidget* CellEditors::make_calendar_edit(QWidget* parent, const std::string& column) const {
  auto* box = new QWidget(parent);
  // Without a background of its own the box would let the painted cell show through.
  box->setAutoFillBackground(true);
  auto* layout = new QHBoxLayout(box);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  auto* edit = new QLineEdit(box);
  layout->addWidget(edit, 1);
  pass_keystrokes(edit, box, column);
  auto* button = new QToolButton(box);
  button->setObjectName(QStringLiteral("dropdown"));
  button->setArrowType(Qt::DownArrow);
  // A click on the button leaves the focus in the edit, so the field is not left when the calendar
  // is asked for.
  button->setFocusPolicy(Qt::NoFocus);
  button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored);  // as high as the field, no higher
  layout->addWidget(button);
  QObject::connect(button, &QToolButton::clicked, box, [this, box, column] { pick_date(box, column); });
  // Focus given to the box lands in the edit, where typing belongs.
  box->setFocusProxy(edit);
  return box;
}

// The drop-down goes to the runtime first; only when the column calendar
// took it does a calendar open, and the date picked there is the runtime's.
void CellEditors::pick_date(QWidget* editor, const std::string& column) const {
  long row = row_of(editor);
  if (!actions_.dropdown(row, column)) return;
  auto* calendar = new QCalendarWidget(editor);
  calendar->setObjectName(QStringLiteral("column_calendar"));
  calendar->setWindowFlags(Qt::Popup);
  calendar->setAttribute(Qt::WA_DeleteOnClose);
  // Sized before it is shown, as the test against the window's edge needs its width.
  calendar->adjustSize();
  calendar->move(editor->mapToGlobal(QPoint(0, editor->height())));
  // Past the window's right edge it would stand off the form: it ends where the field ends.
  QWidget* window = editor->window();
  // With the window ending at x 1000, a field from 900 to 980 and a calendar 250 wide, the
  // calendar would reach 1150; it is moved to start at 730 and end with the field.
  if (calendar->geometry().right() > window->mapToGlobal(QPoint(window->width(), 0)).x())
    calendar->move(editor->mapToGlobal(QPoint(editor->width() - calendar->width(), editor->height())));
  rt::Value shown = dw_.getitem(row, column);
  // An empty cell leaves the calendar on its own default, today.
  if (!shown.is_null()) {
    rt::Date d = rt::todate(shown).as_date();
    calendar->setSelectedDate(QDate(d.year, d.month, d.day));
  }
  auto take = [this, editor, calendar, row, column](QDate date) {
    calendar->close();
    // Both marks are set before the runtime gets the date: whatever it triggers then finds no
    // typed text to protect, and ended no longer reports the older text over the picked date.
    editor->setProperty(kCalendarTook, true);
    editor->setProperty(kTyped, false);
    actions_.calendar(rt::Date{date.year(), date.month(), date.day()});
    // Read back after the pick, so the edit shows what the cell now holds, not what was clicked.
    line_edit_of(editor)->setText(QString::fromStdString(dw_.display_text(row, column)));
  };
  QObject::connect(calendar, &QCalendarWidget::clicked, editor, take);
  QObject::connect(calendar, &QCalendarWidget::activated, editor, take);
  calendar->show();
}

// The text a cell's edit starts with: its value unformatted, a date column
// under a date mask by its date alone.
QString CellEditors::edit_text(const rt::dw::Column& column, long row) const {
  rt::Value v = dw_.getitem(row, column.name);
  if (v.is_null()) return {};
  bool date_mask = column.edit.kind == rt::dw::EditKind::editmask && column.edit.mask.find('y') != std::string::npos;
  rt::Value text = rt::totext(date_mask ? rt::todate(v) : v);
  return text.is_null() ? QString() : QString::fromStdString(text.as_string());
}

void CellEditors::show(QWidget* editor, const rt::dw::Column& column) const {
  long row = row_of(editor);
  // Typed text is the user's pending input; a repaint must not replace it with the cell's value.
  if (row < 1 || editor->property(kTyped).toBool()) return;
  try {
    if (auto* combo = dynamic_cast<DropDownCombo*>(editor)) {
      combo->show_value(dw_.getitem(row, column.name), QString::fromStdString(dw_.display_text(row, column.name)));
      return;
    }
    if (QLineEdit* edit = line_edit_of(editor)) show_text(edit, edit_text(column, row));
  } catch (const rt::CallFailed&) {
  }
}

// A calendar pick needs nothing more, as the runtime has the date already. A choice from the list
// comes before typed text and carries its stored value; typed text is reported as left without a
// value, since each keystroke has already delivered it.
std::optional<CellInput> CellEditors::ended(QWidget* editor, const rt::dw::Column& column) const {
  long row = row_of(editor);
  if (row < 1 || calendar_took(editor)) return std::nullopt;
  auto* combo = dynamic_cast<DropDownCombo*>(editor);
  if (auto value = combo ? combo->chosen() : std::nullopt)
    return CellInput{CellInput::picked, row, column.name, *value};
  if (editor->property(kTyped).toBool()) return CellInput{CellInput::left, row, column.name, {}};
  return std::nullopt;
}

// Without this an editor used again would report its earlier input a second time or refuse to show
// the cell. The row stays as it was.
void CellEditors::restart(QWidget* editor) {
  editor->setProperty(kTyped, false);
  editor->setProperty(kCalendarTook, false);
  if (auto* combo = dynamic_cast<DropDownCombo*>(editor)) combo->forget_choice();
}

QLineEdit* CellEditors::line_edit_of(QWidget* editor) {
  auto* edit = qobject_cast<QLineEdit*>(editor);
  // The editor is either the edit itself or a widget around it; a combo that takes no typing has
  // none and gives null.
  return edit ? edit : editor->findChild<QLineEdit*>();
}

// Marks the text as typed without a keystroke, so show leaves it alone and ended reports it.
void CellEditors::hold_typed(QWidget* editor) { editor->setProperty(kTyped, true); }

}  // namespace desktop
