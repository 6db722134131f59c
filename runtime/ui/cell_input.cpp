/*
 * Drives the edit of one DataWindow control in small steps that user actions chain together: check
 * the cell, move the focus, set the edit text, then leave. Each step may run handlers, and a
 * handler may close the window, so live() is asked again after such calls and raise delivers
 * nothing once the window is closed. Leaving accepts the pending edit, and whether it is still
 * pending afterwards tells the caller if the focus may move.
 */
#include "runtime/ui/cell_input.h"

#include <algorithm>

#include "runtime/call_failed.h"
#include "runtime/dw/code_table.h"
#include "runtime/ui/window.h"
#include "runtime/value/utf8.h"

namespace rt::ui {
namespace {

// Null becomes an empty string, so comparisons made through this helper treat a null value and an
// empty text as equal.
std::string text_of(const Value& v) {
  Value text = totext(v);
  return text.is_null() ? std::string() : text.as_string();
}

bool code_table_holds(const std::string& table, const std::string& value) {
  dw::CodeTable codes(table);
  const auto& entries = codes.entries();
  return std::any_of(entries.begin(), entries.end(), [&](const dw::CodeTable::Entry& e) { return e.value == value; });
}

}  // namespace

EventArgs cell_event(long row, const std::string& object, const std::string& data) {
  EventArgs a;
  a.row = row;
  a.dwo = object;
  a.data = data;
  return a;
}

// parent() throws CallFailed for a control that is on no window, so callers test created() before
// building one of these.
CellInput::CellInput(DataWindowControl& dw) : dw_(dw), window_(dw.parent()), hold_(window_) {}

bool CellInput::reachable(long row, const std::string& object) const {
  // This runs before the state tests, so a bad row throws even on a disabled control. With 3 rows,
  // 0 to 3 pass while -1 and 4 throw.
  if (row < 0 || row > dw_.rowcount()) {
    throw CallFailed("row " + std::to_string(row) + " is not in " + dw_.name());
  }
  return live() && dw_.created() && dw_.enabled && dw_.visible && dw_.has_object() &&
         (object.empty() || dw_.object_visible(object));
}

bool CellInput::editable(long row, const std::string& column) const {
  // The row test comes first, so row 0 and negative rows simply answer false; a row past the last
  // one still throws in reachable.
  return row >= 1 && reachable(row, column) && dw_.can_edit(row, column);
}

bool CellInput::focus(long row, const std::string& column) {
  bool row_moves = dw_.getrow() != row;
  bool column_moves = !column.empty() && dw_.getcolumnname() != column;
  // Already on the cell: nothing is accepted and no event is raised, so an open edit there goes
  // on.
  if (!row_moves && !column_moves) return true;
  if (!leave()) return false;
  if (row_moves && dw_.setrow(row) != 1) return false;
  if (column_moves && dw_.setcolumn(column) != 1) return false;
  // Both moves are done before either event, so a rowfocuschanged handler already finds the new
  // column current.
  if (row_moves) raise(Event::rowfocuschanged, cell_event(row, {}));
  if (!dw_.getcolumnname().empty()) raise(Event::itemfocuschanged, cell_event(row, dw_.getcolumnname()));
  return live();
}

void CellInput::type(long row, const std::string& column, const std::string& text) {
  int limit = this->column(column).edit.limit;
  long keys = text_length(text);
  // With limit 2, "abc" gives two passes, "a" then "ab". An empty text gives keys 0, and the loop
  // then runs once, from 0 to 0.
  if (limit > 0) keys = std::min<long>(keys, limit);
  // Typing nothing still clears the cell: one keystroke that deletes its text.
  for (long typed = std::min(1L, keys); typed <= keys && live(); ++typed) {
    // The cut is made at the offset of a whole character, so a multi-byte character is never split
    // between two keystrokes.
    std::string so_far = text.substr(0, utf8::offset_of(text, typed));
    dw_.set_edit_text(so_far);
    keystroke(cell_event(row, column, so_far));
  }
}

bool CellInput::leave() {
  if (!live()) return false;
  dw_.accepttext();  // also ends an edit whose keystrokes were all taken
  return live() && !dw_.edit_pending();
}

void CellInput::put(const std::string& text) {
  dw_.set_edit_text(text);
  leave();
}

EventArgs CellInput::click_args(long row, const std::string& object) const {
  EventArgs a = cell_event(row, object);
  const auto& objects = dw_.definition().objects;
  auto it = std::find_if(objects.begin(), objects.end(), [&](const dw::LayoutObject& o) { return o.name == object; });
  if (it != objects.end()) {
    // The click lands in the middle of the object: x 100 and width 60 give 130. A name not in the
    // layout leaves both positions at their defaults.
    a.xpos = it->x + it->width / 2;
    a.ypos = it->y + it->height / 2;
  }
  return a;
}

bool CellInput::offers(const std::string& column, const Value& value) const {
  const dw::EditStyle& edit = this->column(column).edit;
  std::string wanted = text_of(value);
  if (edit.kind != dw::EditKind::dddw) return code_table_holds(this->column(column).code_table, wanted);
  dw::DataWindow* child = dw_.child(column);
  // A missing child skips the loop and so offers nothing. Rows count from 1.
  for (long r = 1; child != nullptr && r <= child->rowcount(); ++r) {
    if (text_of(child->getitem(r, edit.dddw_data)) == wanted) return true;
  }
  return false;
}

Value CellInput::ticked(long row, const std::string& column) const {
  const dw::EditStyle& edit = this->column(column).edit;
  if (edit.kind != dw::EditKind::checkbox) return Value::null(Type::String);
  // Any text other than the on value ticks to on. With "1" for on and "0" for off, "1" becomes
  // "0", while "0" and null become "1".
  return text_of(dw_.getitem(row, column)) == edit.checkbox_on ? edit.checkbox_off : edit.checkbox_on;
}

const dw::Column& CellInput::column(std::string_view name) const {
  int index = dw_.column_index(name);
  if (index < 0) throw CallFailed("no column " + std::string(name) + " in " + dw_.definition().name);
  return dw_.definition().columns[index];
}

long CellInput::raise(Event e, const EventArgs& a) { return live() ? window_.raise(dw_, e, a) : 0; }

long CellInput::keystroke(const EventArgs& a) {
  dw_.set_typing(true);
  long result = raise(Event::editchanged, a);
  // The handler may have closed the window, so the typing mark is taken back only while it is
  // open.
  if (live()) dw_.set_typing(false);
  return result;
}

}  // namespace rt::ui
