#include "host/desktop/dw_cell_delegate.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QLineEdit>
#include <QPainter>
#include <QRegularExpressionValidator>
#include <QToolButton>
#include <QToolTip>

#include "host/desktop/drop_down_combo.h"
#include "runtime/call_failed.h"

namespace desktop {

namespace {

using Entries = std::vector<DropDownCombo::Entry>;

const char* const kTyped = "typed";
const char* const kCalendarTook = "calendar_took";

rt::Value stored_value(const rt::dw::Column& column, const std::string& text) {
  if (column.type == rt::Type::String) return rt::Value(text);
  return rt::todecimal(rt::Value(text));
}

Entries code_table_entries(const rt::dw::Column& column) {
  Entries entries;
  QStringList pairs = QString::fromStdString(column.code_table).split('/', Qt::SkipEmptyParts);
  for (const QString& pair : pairs) {
    QStringList parts = pair.split('\t');
    if (parts.size() == 2) entries.push_back({parts[0], stored_value(column, parts[1].toStdString())});
  }
  return entries;
}

Entries child_entries(rt::ui::DataWindowControl& dw, const rt::dw::Column& column) {
  Entries entries;
  rt::dw::DataWindow* child = dw.child(column.name);
  if (!child) return entries;
  for (long r = 1; r <= child->rowcount(); ++r) {
    entries.push_back({QString::fromStdString(child->display_text(r, column.edit.dddw_display)),
                       child->getitem(r, column.edit.dddw_data)});
  }
  return entries;
}

// "yyyy-mm-dd" becomes an input mask of digits; "########0.00" a validator
// of as many digits before and after the point.
void apply_mask(QLineEdit* edit, const std::string& mask) {
  QString m = QString::fromStdString(mask);
  if (m.contains('y') || m.contains('m') || m.contains('d')) {
    m.replace(QRegularExpression("[ymdhs]"), "9");
    edit->setInputMask(m);
    return;
  }
  int point = m.indexOf('.');
  int whole = static_cast<int>((point < 0 ? m : m.left(point)).count(QRegularExpression("[#0]")));
  int places = point < 0 ? 0 : static_cast<int>(m.mid(point + 1).count(QRegularExpression("[#0]")));
  QString pattern = QStringLiteral("-?\\d{0,%1}").arg(whole);
  if (places > 0) pattern += QStringLiteral("(\\.\\d{0,%1})?").arg(places);
  edit->setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), edit));
}

// The text a cell's edit starts with: its value unformatted, a date column
// under a date mask by its date alone.
QString edit_text(rt::ui::DataWindowControl& dw, long row, const rt::dw::Column& column) {
  rt::Value v = dw.getitem(row, column.name);
  if (v.is_null()) return {};
  bool date_mask = column.edit.kind == rt::dw::EditKind::editmask && column.edit.mask.find('y') != std::string::npos;
  rt::Value text = rt::totext(date_mask ? rt::todate(v) : v);
  return text.is_null() ? QString() : QString::fromStdString(text.as_string());
}

// A masked edit left blank gives its separators alone: that is no text.
QString typed_text(const QLineEdit* edit) {
  QString text = edit->text();
  bool masked = !edit->inputMask().isEmpty();
  return masked && !text.contains(QRegularExpression("\\d")) ? QString() : text;
}

QLineEdit* line_edit_of(QWidget* editor) {
  auto* edit = qobject_cast<QLineEdit*>(editor);
  return edit ? edit : editor->findChild<QLineEdit*>();
}

// Every repaint brings the cell's text again: an edit that shows it already
// keeps its selection, so what the user types next replaces the whole value.
void show_text(QLineEdit* edit, const QString& text) {
  if (edit->text() == text) return;
  edit->setText(text);
  edit->selectAll();
}

}  // namespace

DwCellDelegate::DwCellDelegate(rt::ui::DataWindowControl& dw, const DwTableModel& model, Actions actions,
                               QObject* parent)
    : QStyledItemDelegate(parent), dw_(dw), model_(model), actions_(std::move(actions)) {}

// The style's own focus frame is drawn in the highlight colour, which
// vanishes on a highlighted row.
void DwCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  QStyleOptionViewItem cell = option;
  cell.state &= ~QStyle::State_HasFocus;
  if (model_.dw_row(index) >= 1 && model_.is_checkbox(index.column()))
    paint_checkbox(painter, cell, index);
  else
    QStyledItemDelegate::paint(painter, cell, index);
  if (!(option.state & QStyle::State_HasFocus)) return;
  QVariant ink = index.data(Qt::ForegroundRole);
  painter->save();
  painter->setPen(ink.isValid() ? ink.value<QColor>() : option.palette.color(QPalette::Text));
  painter->setBrush(Qt::NoBrush);
  painter->drawRect(option.rect.adjusted(1, 1, -2, -2));
  painter->restore();
}

void DwCellDelegate::paint_checkbox(QPainter* painter, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const {
  QStyleOptionViewItem cell = option;
  initStyleOption(&cell, index);
  const QWidget* view = cell.widget;
  QStyle* style = view ? view->style() : QApplication::style();
  painter->fillRect(cell.rect, cell.backgroundBrush);
  QStyleOptionViewItem box = cell;
  QSize size = style->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &cell, view).size();
  box.rect = QStyle::alignedRect(cell.direction, cell.displayAlignment, size, cell.rect);
  box.state = cell.state | (cell.checkState == Qt::Checked ? QStyle::State_On : QStyle::State_Off);
  // The box keeps its own colours: in a row's text colour the tick of a
  // highlighted row would be white on the white box.
  box.palette = style->standardPalette();
  style->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &box, painter, view);
}

// A cell's text is drawn a pixel in from each edge of the cell.
bool DwCellDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                               const QModelIndex& index) {
  if (event->type() != QEvent::ToolTip) return QStyledItemDelegate::helpEvent(event, view, option, index);
  QString text = index.data(Qt::DisplayRole).toString();
  QVariant font = index.data(Qt::FontRole);
  QFontMetrics metrics(font.isValid() ? font.value<QFont>() : option.font);
  if (metrics.horizontalAdvance(text) + 2 > option.rect.width())
    QToolTip::showText(event->globalPos(), text, view->viewport(), option.rect);
  else
    QToolTip::hideText();
  return true;
}

QWidget* DwCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const {
  const rt::dw::Column* column = model_.column_definition(index.column());
  long row = model_.dw_row(index);
  if (!column || row < 1) return nullptr;
  switch (column->edit.kind) {
    case rt::dw::EditKind::checkbox:
      return nullptr;
    case rt::dw::EditKind::ddlb:
      return make_combo(parent, *column, row);
    case rt::dw::EditKind::dddw:
      if (column->edit.dddw_object == "none") return make_calendar_edit(parent, row, column->name);
      return make_combo(parent, *column, row);
    default:
      return make_edit(parent, *column, row);
  }
}

QWidget* DwCellDelegate::make_edit(QWidget* parent, const rt::dw::Column& column, long row) const {
  auto* edit = new QLineEdit(parent);
  if (column.edit.limit > 0) edit->setMaxLength(column.edit.limit);
  if (column.edit.kind == rt::dw::EditKind::editmask) apply_mask(edit, column.edit.mask);
  pass_keystrokes(edit, edit, row, column.name);
  return edit;
}

void DwCellDelegate::pass_keystrokes(QLineEdit* edit, QWidget* editor, long row, const std::string& column) const {
  connect(edit, &QLineEdit::textEdited, editor, [this, edit, editor, row, column] {
    editor->setProperty(kTyped, true);
    actions_.keystroke(row, column, typed_text(edit).toStdString());
    if (auto* combo = dynamic_cast<DropDownCombo*>(editor)) combo->fill();
  });
}

QWidget* DwCellDelegate::make_combo(QWidget* parent, const rt::dw::Column& column, long row) const {
  if (column.edit.kind == rt::dw::EditKind::ddlb)
    return new DropDownCombo(parent, false, [column] { return code_table_entries(column); });
  std::string name = column.name;
  auto* combo = new DropDownCombo(
      parent, column.edit.allow_typing, [this, column] { return child_entries(dw_, column); },
      [this, row, name] { actions_.dropdown(row, name); });
  if (combo->isEditable()) pass_keystrokes(combo->lineEdit(), combo, row, name);
  return combo;
}

QWidget* DwCellDelegate::make_calendar_edit(QWidget* parent, long row, const std::string& column) const {
  auto* box = new QWidget(parent);
  box->setAutoFillBackground(true);
  auto* layout = new QHBoxLayout(box);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  auto* edit = new QLineEdit(box);
  layout->addWidget(edit, 1);
  pass_keystrokes(edit, box, row, column);
  auto* button = new QToolButton(box);
  button->setObjectName(QStringLiteral("dropdown"));
  button->setArrowType(Qt::DownArrow);
  layout->addWidget(button);
  connect(button, &QToolButton::clicked, box, [this, box, row, column] { pick_date(box, row, column); });
  box->setFocusProxy(edit);
  return box;
}

// The drop-down goes to the runtime first; only when the column calendar
// took it does a calendar open, and the date picked there is the runtime's.
void DwCellDelegate::pick_date(QWidget* editor, long row, const std::string& column) const {
  if (!actions_.dropdown(row, column)) return;
  auto* calendar = new QCalendarWidget(editor);
  calendar->setObjectName(QStringLiteral("column_calendar"));
  calendar->setWindowFlags(Qt::Popup);
  calendar->setAttribute(Qt::WA_DeleteOnClose);
  calendar->move(editor->mapToGlobal(QPoint(0, editor->height())));
  auto take = [this, editor, calendar, row, column](QDate date) {
    calendar->close();
    editor->setProperty(kCalendarTook, true);
    actions_.calendar(rt::Date{date.year(), date.month(), date.day()});
    line_edit_of(editor)->setText(QString::fromStdString(dw_.display_text(row, column)));
  };
  connect(calendar, &QCalendarWidget::clicked, editor, take);
  connect(calendar, &QCalendarWidget::activated, editor, take);
  calendar->show();
}

void DwCellDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
  const rt::dw::Column* column = model_.column_definition(index.column());
  long row = model_.dw_row(index);
  // Once typed into, the editor holds what the runtime's edit holds; repaints leave it be.
  if (!column || row < 1 || editor->property(kTyped).toBool()) return;
  try {
    if (auto* combo = dynamic_cast<DropDownCombo*>(editor)) {
      combo->show_value(dw_.getitem(row, column->name), QString::fromStdString(dw_.display_text(row, column->name)));
      return;
    }
    if (QLineEdit* edit = line_edit_of(editor)) show_text(edit, edit_text(dw_, row, *column));
  } catch (const rt::CallFailed&) {
  }
}

void DwCellDelegate::setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const {
  const rt::dw::Column* column = model_.column_definition(index.column());
  long row = model_.dw_row(index);
  if (!column || row < 1 || editor->property(kCalendarTook).toBool()) return;
  auto* combo = dynamic_cast<DropDownCombo*>(editor);
  if (auto value = combo ? combo->chosen() : std::nullopt) {
    pending_ = CellInput{CellInput::picked, row, column->name, *value};
  } else if (editor->property(kTyped).toBool()) {
    pending_ = CellInput{CellInput::left, row, column->name, {}};
  }
}

}  // namespace desktop
