// User actions: the one way input enters the runtime. Tests, the scripted
// host and the desktop front end all drive these, and each produces the
// sequence of events the platform would deliver, in its order. A disabled or
// hidden control takes no input; a cell outside the tab order, protected or in
// a read-only DataWindow cannot be typed into. Each action returns false when
// the input was not taken; a row outside a DataWindow, or an object or column
// it does not have, is a CallFailed (a mistake of the script, not of a user).
// An action stops as soon as one of its events has closed the window.
//
// Moving the edit focus to another cell first accepts the pending edit of the
// cell being left (the item change), then raises rowfocuschanged when the row
// changes and itemfocuschanged; a refused edit (item change result 1, or a
// text the column cannot hold) keeps the focus where it was when the
// itemerror handler answers 1; otherwise the DataWindow tells the user, the
// cell gets its old value back and the focus moves on.
// A click does this before it raises clicked, so the clicked handler sees the
// left cell's value already taken; the click arrives even when the focus
// could not move.
#pragma once

#include <string>

#include "runtime/ui/application.h"
#include "runtime/ui/calendar_popup.h"
#include "runtime/ui/control.h"
#include "runtime/ui/window.h"
#include "runtime/value/value.h"

namespace rt::ui {

class User {
 public:
  explicit User(Application& app) : app_(app) {}

  Window* open(std::string_view window_class, const Value& param = Value::null(Type::String));
  bool activate(Window& w);
  bool resize(Window& w, long width, long height);
  bool close(Window& w);

  bool click(Control& c);  // a button: clicked
  bool focus(Control& c);  // getfocus (list boxes refill on it); no losefocus is kept
  // Shows a listed item as the text, then selectionchanged (row = the item's index).
  bool pick(DropDownListBox& box, const std::string& item);
  // Empties the text (Delete or Backspace in the box); no item is chosen, so no event.
  bool clear(DropDownListBox& box);
  bool type(SingleLineEdit& edit, const std::string& text);  // cut to the limit, then modified
  bool set_date(DatePicker& picker, const Value& date);      // its day; no event

  // DataWindow cells; row 0 is the header band (or the empty area), object ""
  // the empty area. The focus moves to the clicked cell only when it can be edited.
  bool cell_click(DataWindowControl& dw, long row, const std::string& object);
  bool cell_dblclick(DataWindowControl& dw, long row, const std::string& object);
  // Moves to the cell with the keyboard, types `text` keystroke by keystroke
  // (one editchanged per keystroke) and leaves the cell (accept or refuse).
  bool cell_type(DataWindowControl& dw, long row, const std::string& column, const std::string& text);
  // Chooses a drop-down (child or code table) entry by its stored value, then leaves the cell.
  bool cell_pick(DataWindowControl& dw, long row, const std::string& column, const Value& value);
  // Opens the drop-down of a dddw or ddlb column: moves to the cell, then the
  // drop-down notification (a bound user event, else `dropdown`).
  bool cell_dropdown(DataWindowControl& dw, long row, const std::string& column);
  // Toggles a checkbox cell and leaves it.
  bool cell_tick(DataWindowControl& dw, long row, const std::string& column);
  // Picks a date in the calendar showing for the current cell of one of the
  // window's DataWindows; the cell takes it (a datetime cell at 00:00:00)
  // and is left. False when no registered calendar is showing.
  bool calendar_pick(Window& w, const Date& d);
  // One keystroke in a cell's edit, which then holds `text` (one editchanged);
  // the cell stays entered until it is left (leave_cell, or another cell action).
  bool cell_keystroke(DataWindowControl& dw, long row, const std::string& column, const std::string& text);
  // Leaves the current cell: its pending edit is accepted.
  bool leave_cell(DataWindowControl& dw);
  // Escape in the current cell's edit: the row is as it was when the edit
  // began (keystrokes a handler took included), the edit shows the cell's
  // value and nothing is pending, so no item change follows; no event. False
  // when no edit was open.
  bool cancel_edit(DataWindowControl& dw);

  Application& app() const { return app_; }

 private:
  Application& app_;
};

}  // namespace rt::ui
