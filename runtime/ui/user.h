// User actions: the one way input enters the runtime. Tests, the scripted
// host and the desktop front end all drive these, and each produces the
// sequence of events the platform would deliver, in its order. A disabled or
// hidden control takes no input; a cell outside the tab order, protected or in
// a read-only DataWindow cannot be typed into. Each action returns false when
// the input was not taken.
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

  bool click(Control& c);                  // a button: clicked
  bool focus(Control& c);                  // getfocus (list boxes refill on it)
  bool pick(DropDownListBox& box, const std::string& item);  // selectionchanged
  bool type(SingleLineEdit& edit, const std::string& text);  // cut to the limit
  bool set_date(DatePicker& picker, const Value& date);

  // DataWindow cells; row 0 is the header band (or the empty area).
  bool cell_click(DataWindowControl& dw, long row, const std::string& object);
  bool cell_dblclick(DataWindowControl& dw, long row, const std::string& object);
  // Moves to the cell with the keyboard, types `text` keystroke by keystroke
  // (one editchanged per keystroke) and leaves the cell (accept or refuse).
  bool cell_type(DataWindowControl& dw, long row, const std::string& column, const std::string& text);
  // Chooses a drop-down (child or code table) entry by its stored value, then leaves the cell.
  bool cell_pick(DataWindowControl& dw, long row, const std::string& column, const Value& value);
  // Opens the column's drop-down: the drop-down notification first.
  bool cell_dropdown(DataWindowControl& dw, long row, const std::string& column);
  // Toggles a checkbox cell and leaves it.
  bool cell_tick(DataWindowControl& dw, long row, const std::string& column);
  // Picks a date in the calendar showing for the current cell, which takes it.
  bool calendar_pick(Window& w, const Date& d);
  // Leaves the current cell: its pending edit is accepted.
  bool leave_cell(DataWindowControl& dw);

  Application& app() const { return app_; }

 private:
  Application& app_;
};

}  // namespace rt::ui
