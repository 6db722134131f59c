// The editors of DataWindow cells, one per edit style, the same in the
// grids (made by the cell delegate while a cell is edited) and in free forms
// (one per field, kept): an edit box with the column's character limit, an
// edit box shaped by the column's edit mask, a list of the code table, a
// drop-down of the child DataWindow (typing allowed where the column allows
// it), and for the date drop-down an edit box whose button opens the column
// calendar. Checkbox cells need no editor: a click ticks them. Each
// keystroke goes to the runtime at once (a drop-down then shows the entries
// the runtime's narrowing left); how an editor ended is read as a CellInput.
// An editor knows the DataWindow row it edits; it reads the DataWindow,
// which must outlive it.
#pragma once

#include <QLineEdit>
#include <QWidget>
#include <functional>
#include <optional>

#include "host/desktop/cell_input.h"
#include "host/desktop/front_end.h"
#include "runtime/ui/control.h"

namespace desktop {

class CellEditors {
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

  // The actions as the user actions on `dw`, each run through `act`.
  static Actions user_actions(rt::ui::DataWindowControl& dw, std::function<bool(const FrontEnd::Action&)> act);

  CellEditors(rt::ui::DataWindowControl& dw, Actions actions) : dw_(dw), actions_(std::move(actions)) {}

  // Null for a checkbox column.
  QWidget* make(QWidget* parent, const rt::dw::Column& column, long row) const;
  static void set_row(QWidget* editor, long row);
  // The editor shows the cell's value, unless it was typed into since it
  // began: then it holds what the runtime's edit holds.
  void show(QWidget* editor, const rt::dw::Column& column) const;
  // How the editor ended: a drop-down entry chosen, or the cell left after typing.
  std::optional<CellInput> ended(QWidget* editor, const rt::dw::Column& column) const;
  // The edit box of an editor (a drop-down's own, a calendar field's), or null.
  static QLineEdit* line_edit_of(QWidget* editor);
  // The editor begins again: nothing typed, nothing chosen.
  static void restart(QWidget* editor);
  // The editor holds text the runtime's edit holds, not the cell's value.
  static void hold_typed(QWidget* editor);

 private:
  QWidget* make_combo(QWidget* parent, const rt::dw::Column& column) const;
  QWidget* make_calendar_edit(QWidget* parent, const std::string& column) const;
  QWidget* make_edit(QWidget* parent, const rt::dw::Column& column) const;
  void pass_keystrokes(QLineEdit* edit, QWidget* editor, const std::string& column) const;
  void pick_date(QWidget* editor, const std::string& column) const;
  // The text of the cell's value as it is edited (no display format).
  QString edit_text(const rt::dw::Column& column, long row) const;

  rt::ui::DataWindowControl& dw_;
  Actions actions_;
};

}  // namespace desktop
