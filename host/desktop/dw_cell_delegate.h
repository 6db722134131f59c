// Editors of DataWindow cells, one per edit style: an edit box with the
// column's character limit, an edit box shaped by the column's edit mask, a
// list of the code table, a drop-down of the child DataWindow (typing allowed
// where the column allows it), and for the date drop-down an edit box whose
// button opens the column calendar. Checkbox cells need no editor: a click
// ticks them. Each keystroke goes to the runtime at once (a drop-down then
// shows the entries the runtime's narrowing left); how the editor ended is
// kept as a CellInput for the grid to run once the editor has closed. The
// current cell is framed in its text colour, which stands out on the
// cell's own colour; a text its cell cuts short shows whole as a tooltip.
#pragma once

#include <QStyledItemDelegate>
#include <functional>
#include <optional>
#include <utility>

#include "host/desktop/cell_input.h"
#include "host/desktop/dw_table_model.h"

class QLineEdit;

namespace desktop {

class DwCellDelegate : public QStyledItemDelegate {
 public:
  // `dropdown(row, column)` runs a column's drop-down as a user action;
  // true when the column calendar took it.
  using DropDown = std::function<bool(long row, const std::string& column)>;
  // `calendar(date)` hands a date picked in the column calendar on.
  using CalendarPick = std::function<void(const rt::Date& date)>;
  // `keystroke(row, column, text)`: the cell's edit now holds `text`.
  using Keystroke = std::function<void(long row, const std::string& column, const std::string& text)>;

  struct Actions {
    DropDown dropdown;
    CalendarPick calendar;
    Keystroke keystroke;
  };

  DwCellDelegate(rt::ui::DataWindowControl& dw, const DwTableModel& model, Actions actions, QObject* parent);

  // A checkbox cell's box stands where the column's alignment puts it.
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                 const QModelIndex& index) override;
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  void setEditorData(QWidget* editor, const QModelIndex& index) const override;
  void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

  // The input the last editor committed, once.
  std::optional<CellInput> take_input() { return std::exchange(pending_, std::nullopt); }

 private:
  void paint_checkbox(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const;
  QWidget* make_combo(QWidget* parent, const rt::dw::Column& column, long row) const;
  QWidget* make_calendar_edit(QWidget* parent, long row, const std::string& column) const;
  QWidget* make_edit(QWidget* parent, const rt::dw::Column& column, long row) const;
  void pass_keystrokes(QLineEdit* edit, QWidget* editor, long row, const std::string& column) const;
  void pick_date(QWidget* editor, long row, const std::string& column) const;

  rt::ui::DataWindowControl& dw_;
  const DwTableModel& model_;
  Actions actions_;
  mutable std::optional<CellInput> pending_;
};

}  // namespace desktop
