// The edit of one DataWindow control as the user drives it: moving the edit
// focus to a cell, keystrokes into its edit, leaving it, and what a cell
// offers (drop-down entries, checkbox values). It holds the control's window
// alive for as long as it exists, and every step stops once a handler has
// closed that window. Owned by the user action that made it, for one action.
#pragma once

#include <string>
#include <string_view>

#include "runtime/ui/application.h"
#include "runtime/ui/control.h"

namespace rt::ui {

// The arguments of a DataWindow event about one cell.
EventArgs cell_event(long row, const std::string& object, const std::string& data = {});

class CellInput {
 public:
  explicit CellInput(DataWindowControl& dw);

  // Whether the control and the object (a column, text or "" for the empty
  // area) can take input now: enabled, visible, on an open window, the
  // object shown. A row outside 0..rowcount is a CallFailed.
  bool reachable(long row, const std::string& object) const;
  // Reachable and editable (tab order, protect, read-only).
  bool editable(long row, const std::string& column) const;
  bool live() const { return window_.is_open(); }

  // Moves the edit focus to the cell (an empty column keeps the column),
  // accepting the pending edit of the cell being left first; false when the
  // refused edit keeps the focus where it was.
  bool focus(long row, const std::string& column);
  // Types `text` character by character, one editchanged per keystroke with
  // the edit text so far; characters beyond the column's limit are not taken.
  void type(long row, const std::string& column, const std::string& text);
  // Accepts the pending edit; false when it stays pending (refused, focus kept).
  bool leave();
  // Puts a whole text into the edit (a pick, a tick, a calendar date) and leaves the cell.
  void put(const std::string& text);

  // The event arguments of a click on an object of a row.
  EventArgs click_args(long row, const std::string& object) const;
  // Whether the column's drop-down offers an entry with this stored value.
  bool offers(const std::string& column, const Value& value) const;
  // The text of a checkbox cell after a tick; null when the column is no checkbox.
  Value ticked(long row, const std::string& column) const;
  const dw::Column& column(std::string_view name) const;  // CallFailed when absent
  long raise(Event e, const EventArgs& a);
  // The edit change of one keystroke, with the DataWindow told it is typing.
  long keystroke(const EventArgs& a);

 private:
  DataWindowControl& dw_;
  Window& window_;
  Application::KeepAlive hold_;
};

}  // namespace rt::ui
