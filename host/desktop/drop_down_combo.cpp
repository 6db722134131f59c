/*
 * Fills a combo box from an entries callback and keeps the model's rows and shown_ in the same
 * order, so a combo index is also an index into shown_. fill() reloads both, show_value() selects
 * the entry equal to a stored value, and chosen() turns the current index back into a value. The
 * flag chose_ tells a picked entry from typed text: activation sets it, typing or forget_choice()
 * clears it. Opening the list runs the owner's callback first, then refills, sizes the list and
 * shows it.
 */
#include "host/desktop/drop_down_combo.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTableView>
#include <algorithm>

#include "host/render/layout_units.h"

namespace desktop {

namespace {

// The header text above a field: the one whose middle lies over it.
QString heading_over(const rt::dw::Definition& def, const rt::dw::LayoutObject& field) {
  for (const auto& obj : def.objects) {
    // A text at x 90 with width 41 has its middle at 110, so it heads a field spanning 100 to 149.
    // The right end is exclusive, so a middle at 150 goes to the field starting there.
    int middle = obj.x + obj.width / 2;
    if (obj.band == rt::dw::BandKind::header && obj.kind == rt::dw::ObjectKind::text && obj.visible &&
        middle >= field.x && middle < field.x + field.width)
      return QString::fromStdString(obj.text);
  }
  return {};
}

}  // namespace

DropDownCombo::Columns DropDownCombo::columns_of(const rt::dw::Definition& child) {
  std::vector<const rt::dw::LayoutObject*> fields;
  for (const auto& obj : child.objects) {
    auto column =
        std::find_if(child.columns.begin(), child.columns.end(), [&](const auto& c) { return c.name == obj.name; });
    if (obj.band == rt::dw::BandKind::detail && obj.kind == rt::dw::ObjectKind::column && obj.visible &&
        column != child.columns.end() && column->visible)
      fields.push_back(&obj);
  }
  // Stable, so fields that share an x keep the order the definition gives them.
  std::stable_sort(fields.begin(), fields.end(), [](const auto* a, const auto* b) { return a->x < b->x; });
  Columns shown;
  for (const auto* f : fields) shown.push_back({f->name, heading_over(child, *f), render::to_pixels(f->width)});
  return shown;
}

DropDownCombo::DropDownCombo(QWidget* parent, bool typing, Columns columns, int display,
                             std::function<std::vector<Entry>()> entries)
    : QComboBox(parent),
      columns_(std::move(columns)),
      display_(display),
      items_(new QStandardItemModel(this)),
      entries_(std::move(entries)) {
  setEditable(typing);
  setInsertPolicy(QComboBox::NoInsert);
  setModel(items_);
  setModelColumn(display_);
  connect(this, &QComboBox::activated, this, [this] { chose_ = true; });
  // textEdited comes from the user's typing, not from setEditText(), so fill() and show_value()
  // leave the flag alone. The line edit exists only once setEditable(true) has run.
  if (typing) connect(lineEdit(), &QLineEdit::textEdited, this, [this] { chose_ = false; });
  if (!columns_.empty()) use_table_list();
  fill();
}

void DropDownCombo::use_table_list() {
  auto* list = new QTableView(this);
  list->setObjectName(QStringLiteral("dropdown_list"));
  list->setSelectionBehavior(QAbstractItemView::SelectRows);
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  list->verticalHeader()->hide();
  list->verticalHeader()->setDefaultSectionSize(list->fontMetrics().height() + 4);
  list->setShowGrid(false);
  list->setWordWrap(false);
  list->horizontalHeader()->setHighlightSections(false);
  setView(list);
  QStringList headings;
  for (const auto& c : columns_) headings << c.heading;
  items_->setHorizontalHeaderLabels(headings);
}

void DropDownCombo::fill() {
  // Swapping the rows moves the combo's current index and with it the edit's text, so the typed
  // text is saved here and put back at the end.
  QString text = currentText();
  shown_ = entries_();
  // Removing the rows keeps the heading labels that use_table_list() set; clearing the model would
  // drop them.
  items_->removeRows(0, items_->rowCount());
  for (const auto& e : shown_) {
    QList<QStandardItem*> row;
    for (const QString& t : e.texts) row << new QStandardItem(t);
    items_->appendRow(row);
  }
  if (isEditable()) setEditText(text);
}

// A repaint that brings the value shown already keeps the edit's selection,
// so typing replaces the whole text.
void DropDownCombo::show_value(const rt::Value& value, const QString& display) {
  auto at = std::find_if(shown_.begin(), shown_.end(), [&](const Entry& e) { return e.value == value; });
  // The first of several equal entries wins. A value not in the list gives -1, and an editable box
  // then shows the display text passed in.
  int index = at == shown_.end() ? -1 : static_cast<int>(at - shown_.begin());
  QString text = index < 0 ? display : at->texts.value(display_);
  if (currentIndex() == index && (!isEditable() || currentText() == text)) return;
  setCurrentIndex(index);
  if (!isEditable()) return;
  setEditText(text);
  lineEdit()->selectAll();
}

std::optional<rt::Value> DropDownCombo::chosen() const {
  int i = currentIndex();
  if (!chose_ || i < 0 || i >= static_cast<int>(shown_.size())) return std::nullopt;
  return shown_[i].value;
}

void DropDownCombo::showPopup() {
  if (read_only_) return;
  if (before_popup_) {
    before_popup_();
    fill();
  }
  shape_list();
  QComboBox::showPopup();
}

// The list takes its share of the cell's width; its columns their layout widths.
void DropDownCombo::shape_list() {
  // A cell 200 pixels wide at 150 percent gives a list at least 300 wide. This applies to the
  // plain list too, which then returns below.
  view()->setMinimumWidth(width() * width_percent_ / 100);
  auto* table = qobject_cast<QTableView*>(view());
  if (!table) return;
  for (int c = 0; c < static_cast<int>(columns_.size()); ++c) {
    table->setColumnWidth(c, columns_[c].width);
    table->setColumnHidden(c, columns_[c].width == 0);
  }
  table->horizontalHeader()->setStretchLastSection(true);
}

void DropDownCombo::keyPressEvent(QKeyEvent* event) {
  bool moves_on = event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab;
  // Ignoring the key passes it on to the parent widget, while Tab and Backtab still go the combo's
  // usual way.
  if (read_only_ && !moves_on) return event->ignore();
  QComboBox::keyPressEvent(event);
}

void DropDownCombo::wheelEvent(QWheelEvent* event) {
  // The wheel changes the current entry without opening the list, so the check in showPopup() does
  // not cover it.
  if (read_only_) return;
  QComboBox::wheelEvent(event);
}

}  // namespace desktop
