/*
 * Shows a DataWindow as a table and turns mouse, key and editor events into user actions run
 * through act(). The event filter takes left presses and double clicks on the viewport before the
 * table handles them, and press() itself moves the current cell and opens its editor or ticks its
 * checkbox. The delegate stores how an editor ended, and editor_closed() fetches that and runs it.
 * Presses on the column headings go out as clicks on row 0.
 */
#include "host/desktop/dw_grid_view.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>

#include "host/desktop/cell_style.h"
#include "host/desktop/grid_table.h"
#include "host/render/layout_units.h"
#include "runtime/ui/window.h"

namespace desktop {

namespace {

// A definition without such a band gives 0, which shape_columns() raises to its minimum.
int band_height(const rt::dw::Definition& def, rt::dw::BandKind kind) {
  for (const auto& band : def.bands)
    if (band.kind == kind) return band.height;
  return 0;
}

}  // namespace

DwGridView::DwGridView(FrontEnd& front, rt::ui::DataWindowControl& dw, QWidget* parent)
    : ControlView(front, dw, new GridTable(parent)), dw_(dw), table_(static_cast<QTableView*>(widget())) {
  // The table owns the model and the delegate. The model comes first because the delegate keeps a
  // reference to it.
  model_ = new DwTableModel(dw_, table_);
  delegate_ = new DwCellDelegate(dw_, *model_, CellEditors::user_actions(dw_, [this](const auto& a) { return act(a); }),
                                 table_);
  table_->setModel(model_);
  table_->setItemDelegate(delegate_);
  // Connected after the table's own handler, so the editor is gone when the input runs.
  QObject::connect(delegate_, &QAbstractItemDelegate::closeEditor, this,
                   [this](QWidget*, QAbstractItemDelegate::EndEditHint hint) { editor_closed(hint); });
  table_->setStyle(CellStyle::instance());
  table_->setTextElideMode(Qt::ElideNone);  // a field too narrow is cut at its edge, never shortened with "…"
  table_->setSelectionMode(QAbstractItemView::NoSelection);
  // No mouse trigger is set, since press() calls edit() itself once the click action has run.
  table_->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed);
  table_->verticalHeader()->hide();
  table_->horizontalHeader()->setHighlightSections(false);
  // Keys arrive at the table and mouse events at its viewport, so both need the filter.
  table_->installEventFilter(this);
  table_->viewport()->installEventFilter(this);
  QObject::connect(table_->horizontalHeader(), &QHeaderView::sectionPressed, this, [this](int section) {
    std::string heading = heading_at(section);
    act([this, heading](rt::ui::User& user) { return user.cell_click(dw_, 0, heading); });
  });
  QObject::connect(table_->horizontalHeader(), &QHeaderView::sectionDoubleClicked, this, [this](int section) {
    std::string heading = heading_at(section);
    act([this, heading](rt::ui::User& user) { return user.cell_dblclick(dw_, 0, heading); });
  });
  shape_columns();
}

void DwGridView::show_content() {
  // Counted before the refresh, which may change it. Shaping only on a new count leaves column
  // widths the user dragged alone during ordinary refreshes.
  int columns = model_->columnCount();
  model_->refresh();
  if (columns != model_->columnCount()) shape_columns();
}

void DwGridView::shape_columns() {
  if (!dw_.has_object()) return;
  const auto& def = dw_.definition();
  // Rows and headings are at least 18 pixels high: a band of 10 pixels becomes 18, one of 30 stays
  // 30.
  table_->verticalHeader()->setDefaultSectionSize(
      std::max(render::to_pixels(band_height(def, rt::dw::BandKind::detail)), 18));
  table_->horizontalHeader()->setFixedHeight(
      std::max(render::to_pixels(band_height(def, rt::dw::BandKind::header)), 18));
  for (int c = 0; c < model_->columnCount(); ++c)
    table_->setColumnWidth(c, render::to_pixels(model_->column(c).object->width));
}

bool DwGridView::eventFilter(QObject* watched, QEvent* event) {
  if (watched == table_ && event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    // The key is swallowed only when a tick was made; otherwise the table gets it and may open an
    // editor with it.
    return key->key() == Qt::Key_Space && key->modifiers() == Qt::NoModifier && tick_current_row();
  }
  if (watched != table_->viewport()) return false;
  bool press_event = event->type() == QEvent::MouseButtonPress;
  if (!press_event && event->type() != QEvent::MouseButtonDblClick) return false;
  // Only now is the event known to be a mouse event.
  auto* mouse = static_cast<QMouseEvent*>(event);
  if (mouse->button() != Qt::LeftButton) return false;
  if (press_event) {
    press(mouse->position().toPoint());
  } else {
    double_click(mouse->position().toPoint());
  }
  return true;
}

// A press elsewhere first ends the edit in progress, as leaving the cell does.
void DwGridView::finish_editing() {
  QWidget* focus = QApplication::focusWidget();
  // Focus on a widget inside the table means an open cell editor. Moving the focus to the table
  // makes that editor commit and close before the new click is reported.
  if (focus && focus != table_ && table_->isAncestorOf(focus)) table_->setFocus();
}

void DwGridView::press(const QPoint& at) {
  finish_editing();
  QModelIndex index = table_->indexAt(at);
  long row = model_->dw_row(index);
  std::string object = model_->object_at(index);
  act([this, row, object](rt::ui::User& user) { return user.cell_click(dw_, row, object); });
  // Beside the rows there is no cell to enter, so the reported click is all.
  if (row < 1) return;
  // The click action may scroll the table or change its rows, so the point is looked up again. If
  // another cell or none now lies there, the press stops here and no wrong cell is ticked or
  // opened.
  QModelIndex now = table_->indexAt(at);
  if (model_->dw_row(now) != row || model_->object_at(now) != object) return;
  table_->setCurrentIndex(now);
  if (model_->is_checkbox(now.column())) {
    act([this, row, object](rt::ui::User& user) { return user.cell_tick(dw_, row, object); });
  } else if (model_->flags(now) & Qt::ItemIsEditable) {
    table_->edit(now);
  }
}

// Keys reach the table itself only while no cell editor is open.
bool DwGridView::tick_current_row() {
  QModelIndex at = table_->currentIndex();
  long row = model_->dw_row(at);
  // In an editable cell Space is left to the table, which opens the editor with it.
  if (row < 1 || (model_->flags(at) & Qt::ItemIsEditable)) return false;
  // Space ticks the current cell if it is a checkbox, otherwise the first checkbox of the row; a
  // negative index means the row has none.
  int box = model_->is_checkbox(at.column()) ? at.column() : model_->first_checkbox();
  if (box < 0) return false;
  std::string column = model_->column(box).object->name;
  act([this, row, column](rt::ui::User& user) { return user.cell_tick(dw_, row, column); });
  return true;
}

void DwGridView::double_click(const QPoint& at) {
  // The first press of the pair has already gone through press() and may have opened an editor,
  // which is closed here before the double click is reported.
  finish_editing();
  QModelIndex index = table_->indexAt(at);
  long row = model_->dw_row(index);
  std::string object = model_->object_at(index);
  act([this, row, object](rt::ui::User& user) { return user.cell_dblclick(dw_, row, object); });
}

// The heading's text object, "" beside the sections.
std::string DwGridView::heading_at(int section) const {
  if (section < 0 || section >= model_->columnCount()) return {};
  const auto* heading = model_->column(section).heading;
  return heading ? heading->name : std::string();
}

// Escape ends the editor without committing: the keystrokes the runtime
// already holds are taken back, so the cell keeps its value.
void DwGridView::editor_closed(QAbstractItemDelegate::EndEditHint hint) {
  // Taken before the hint is looked at, so an input left over from a cancelled edit cannot run
  // when a later editor closes.
  auto input = delegate_->take_input();
  if (hint == QAbstractItemDelegate::RevertModelCache) {
    act([this](rt::ui::User& user) { return user.cancel_edit(dw_); });
    return;
  }
  // Nothing was committed, so there is nothing to report.
  if (!input) return;
  act([this, input](rt::ui::User& user) {
    // A picked entry brings its own value. For any other ending the runtime already holds the
    // typed text, so leaving the cell is enough.
    if (input->kind == CellInput::picked) return user.cell_pick(dw_, input->row, input->column, input->value);
    return user.leave_cell(dw_);
  });
}

}  // namespace desktop
