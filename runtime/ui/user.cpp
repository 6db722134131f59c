/*
 * Turns each user action into state changes and events on a window, after checking that the target
 * can take input. Actions on plain controls set the new state first and then raise one event, if
 * they have any. Cell actions build a CellInput on the stack, which keeps the window object alive
 * until the action returns, even if a handler closes it. Most of them then go through the same
 * path: test the cell, move the focus, change the edit and leave.
 */
#include "runtime/ui/user.h"

#include "runtime/ui/cell_input.h"
#include "runtime/value/utf8.h"

namespace rt::ui {
namespace {

// created() must come first, because parent() throws for a control without a window.
bool usable(const Control& c) { return c.created() && c.enabled && c.visible && c.parent().is_open(); }

bool drops_down(const dw::Column& c) {
  return c.edit.kind == dw::EditKind::dddw || c.edit.kind == dw::EditKind::ddlb ||
         (c.edit.kind == dw::EditKind::editmask && c.edit.drop_down);
}

// A calendar showing for the current cell of one of the window's DataWindows.
std::pair<DataWindowControl*, CalendarPopup*> showing_calendar(const Application& app, const Window& w) {
  for (Control* c : w.control) {
    auto* dw = dynamic_cast<DataWindowControl*>(c);
    // Other kinds of control, and DataWindows without an object, have no current cell to ask
    // about.
    if (dw == nullptr || !dw->has_object()) continue;
    for (CalendarPopup* popup : app.calendars()) {
      if (popup->showing_for(*dw, dw->getrow(), dw->getcolumnname())) return {dw, popup};
    }
  }
  return {nullptr, nullptr};
}

// The edit of the cell being left is accepted before the click is delivered,
// so the clicked handler sees the value the user typed already taken.
bool deliver_click(CellInput& input, DataWindowControl& dw, long row, const std::string& object) {
  if (!input.reachable(row, object)) return false;
  // A text object has no column index, and that test keeps it from reaching can_edit.
  bool cell = row >= 1 && dw.column_index(object) >= 0 && dw.can_edit(row, object);
  // An empty column moves the row alone: clicking a text or a protected cell in row 3 makes row 3
  // current and keeps the column. The result is not needed, since the click follows either way.
  if (row >= 1) input.focus(row, cell ? object : std::string());
  input.raise(Event::clicked, input.click_args(row, object));
  return true;
}

}  // namespace

Window* User::open(std::string_view window_class, const Value& param) {
  try {
    return app_.openwindow(window_class, param);
  } catch (const CallFailed& failure) {
    // A failed call while opening is reported and becomes a null window; exceptions of other types
    // pass on to the caller.
    app_.runtime_error("open " + std::string(window_class), failure.what(), true);
    return nullptr;
  }
}

bool User::activate(Window& w) {
  if (!w.is_open()) return false;
  w.raise(nullptr, Event::activate);
  return true;
}

bool User::resize(Window& w, long width, long height) {
  if (!w.is_open()) return false;
  // The size is stored before the event, so a resize handler that reads the window finds the new
  // values.
  w.width = width;
  w.height = height;
  EventArgs a;
  a.newwidth = width;
  a.newheight = height;
  w.raise(nullptr, Event::resize, a);
  return true;
}

bool User::close(Window& w) { return app_.closewindow(w) == 1; }

bool User::click(Control& c) {
  if (!usable(c)) return false;
  c.parent().raise(c, Event::clicked);
  return true;
}

bool User::focus(Control& c) {
  if (!usable(c)) return false;
  c.parent().raise(c, Event::getfocus);
  return true;
}

bool User::pick(DropDownListBox& box, const std::string& item) {
  if (!usable(box)) return false;
  // selectitem also sets the text, so the handler below sees the picked item. An unlisted item
  // gives 0, and the text stays as it was.
  long index = box.selectitem(item);
  if (index == 0) return false;
  EventArgs a;
  a.row = index;
  box.parent().raise(box, Event::selectionchanged, a);
  return true;
}

bool User::clear(DropDownListBox& box) {
  if (!usable(box)) return false;
  box.text = "";
  return true;
}

bool User::type(SingleLineEdit& edit, const std::string& text) {
  if (!usable(edit)) return false;
  // The limit counts characters while substr counts bytes, hence the conversion. With limit 3,
  // "abcde" becomes "abc"; limit 0 takes the whole text.
  edit.text = edit.limit > 0 ? text.substr(0, utf8::offset_of(text, edit.limit)) : text;
  edit.parent().raise(edit, Event::modified);
  return true;
}

// The date field reports no event of its own: the module reads it when it searches.
bool User::set_date(DatePicker& picker, const Value& date) {
  if (!usable(picker)) return false;
  picker.date = date.is_null() ? Value::null(Type::Date) : todate(date);
  return true;
}

bool User::cell_click(DataWindowControl& dw, long row, const std::string& object) {
  if (!dw.created()) return false;
  CellInput input(dw);
  return deliver_click(input, dw, row, object);
}

bool User::cell_dblclick(DataWindowControl& dw, long row, const std::string& object) {
  if (!dw.created()) return false;
  CellInput input(dw);
  if (!deliver_click(input, dw, row, object)) return false;
  // The first click's handler may have closed the window; raise then does nothing, and the action
  // still counts as taken.
  input.raise(Event::doubleclicked, input.click_args(row, object));
  return true;
}

bool User::cell_type(DataWindowControl& dw, long row, const std::string& column, const std::string& text) {
  if (!dw.created()) return false;
  CellInput input(dw);
  if (!input.editable(row, column) || !input.focus(row, column)) return false;
  input.type(row, column, text);
  input.leave();
  return true;
}

bool User::cell_pick(DataWindowControl& dw, long row, const std::string& column, const Value& value) {
  if (!dw.created()) return false;
  CellInput input(dw);
  // The order matters: focus comes last because it accepts the old cell's edit and raises events,
  // so a value that is not offered is turned down before anything changes.
  if (!input.editable(row, column) || !input.offers(column, value) || !input.focus(row, column)) return false;
  input.put(value.is_null() ? std::string() : totext(value).as_string());
  return true;
}

bool User::cell_dropdown(DataWindowControl& dw, long row, const std::string& column) {
  if (!dw.created()) return false;
  CellInput input(dw);
  if (!input.editable(row, column) || !drops_down(input.column(column)) || !input.focus(row, column)) return false;
  // notify checks only that the control is on a window, not that the window is open, so that is
  // tested here after the focus handlers have run.
  if (input.live()) dw.notify(Event::notify_dropdown, cell_event(row, column));
  return true;
}

bool User::cell_tick(DataWindowControl& dw, long row, const std::string& column) {
  if (!dw.created()) return false;
  CellInput input(dw);
  // The new value is worked out before the focus moves. Null stands for both a cell that cannot be
  // edited and a column that is no checkbox, and either ends the action without an event.
  Value next = input.editable(row, column) ? input.ticked(row, column) : Value::null(Type::String);
  if (next.is_null() || !input.focus(row, column)) return false;
  input.put(next.as_string());
  return true;
}

// The calendar gives a date alone; a datetime cell takes it at 00:00:00.
bool User::calendar_pick(Window& w, const Date& d) {
  if (!w.is_open()) return false;
  auto [dw, popup] = showing_calendar(app_, w);
  if (dw == nullptr || !usable(*dw)) return false;
  CellInput input(*dw);
  // The type is read before put, whose handlers may move the focus to another column. No focus
  // call is needed, as the calendar was matched to the current cell.
  bool date_only = input.column(dw->getcolumnname()).type == Type::Date;
  // Hidden before the date is put, so handlers of the item change run with the calendar already
  // gone.
  popup->hide();
  input.put(date_only ? to_canonical(d) : to_canonical(DateTime{d, {}}));
  return true;
}

bool User::cell_keystroke(DataWindowControl& dw, long row, const std::string& column, const std::string& text) {
  if (!dw.created()) return false;
  CellInput input(dw);
  if (!input.editable(row, column) || !input.focus(row, column)) return false;
  // The text is in the edit before the event, and the cell is not left afterwards, so the edit is
  // not accepted here.
  dw.set_edit_text(text);
  input.keystroke(cell_event(row, column, text));
  return true;
}

bool User::leave_cell(DataWindowControl& dw) {
  if (!dw.created()) return false;
  CellInput input(dw);
  // Row 0 with no object passes the row and object tests for any DataWindow, so this checks just
  // the state of the control and its window.
  if (!input.reachable(0, "")) return false;
  input.leave();
  return true;
}

bool User::cancel_edit(DataWindowControl& dw) { return dw.created() && dw.cancel_edit(); }

}  // namespace rt::ui
