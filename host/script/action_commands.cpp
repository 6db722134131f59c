/*
 * Carries out the user actions of a scenario script. Each command finds its target by the name in
 * its first argument and hands the action to the session's simulated user, whose answer tells
 * whether it was taken. An action that is not taken is noted in the output and the script goes on;
 * a command that is itself wrong, such as one with an unknown column, throws a ScenarioError.
 */
#include "host/script/action_commands.h"

#include "host/script/arguments.h"
#include "host/script/scenario_error.h"
#include "host/script/scenario_runner.h"
#include "host/script/value_text.h"
#include "runtime/ui/user.h"

namespace host::script::commands {
namespace {

using rt::ui::DataWindowControl;

void note_taken(ScenarioRunner& r, bool taken) {
  if (!taken) r.out() << "  not taken: the control takes no such input now\n";
}

rt::ui::User& user(ScenarioRunner& r) { return r.session().user(); }
const Targets& targets(ScenarioRunner& r) { return r.session().targets(); }

DataWindowControl& datawindow(ScenarioRunner& r, const Arguments& a) { return targets(r).datawindow(a.text(0)); }

// Row 0 passes because it stands for the header; only negative rows are refused here.
long row_of(const Arguments& a) {
  long row = a.number(1, "ROW");
  if (row < 0) throw ScenarioError("ROW must be 0 (the header) or a row number");
  return row;
}

// The column a cell command names: it must be a column of the DataWindow's object.
const std::string& column_of(const DataWindowControl& dw, const Arguments& a) {
  // Whether there is an object is asked first, so a DataWindow without one gets the same error and
  // its columns are not searched.
  if (!dw.has_object() || dw.column_index(a.text(2)) < 0)
    throw ScenarioError(a.text(0) + " has no column " + a.text(2));
  return a.text(2);
}

// The column must have passed column_of, because the index goes straight into the definition's
// columns.
rt::Type column_type(const DataWindowControl& dw, const std::string& column) {
  return dw.definition().columns.at(dw.column_index(column)).type;
}

}  // namespace

// The name is checked before anything is opened. Without a second argument the window gets a null
// string as its parameter.
void open(ScenarioRunner& r, const Arguments& a) {
  targets(r).check_known(a.text(0));
  rt::Value param = a.size() > 1 ? a.value(1) : rt::Value::null(rt::Type::String);
  if (!user(r).open(a.text(0), param)) r.out() << "  not opened\n";
}

void click(ScenarioRunner& r, const Arguments& a) { note_taken(r, user(r).click(targets(r).control(a.text(0)))); }

void focus(ScenarioRunner& r, const Arguments& a) { note_taken(r, user(r).focus(targets(r).control(a.text(0)))); }

void pick(ScenarioRunner& r, const Arguments& a) {
  auto& box = targets(r).control_as<rt::ui::DropDownListBox>(a.text(0), "a list box");
  // A refused pick has two causes. If the box is enabled and visible, the item must be missing,
  // which is an error in the script; otherwise the box takes no input now, which is only noted.
  if (user(r).pick(box, a.text(1))) return;
  if (box.enabled && box.visible) throw ScenarioError(a.text(0) + " has no item \"" + a.text(1) + "\"");
  note_taken(r, false);
}

void type(ScenarioRunner& r, const Arguments& a) {
  auto& edit = targets(r).control_as<rt::ui::SingleLineEdit>(a.text(0), "an edit");
  note_taken(r, user(r).type(edit, a.text(1)));
}

void date(ScenarioRunner& r, const Arguments& a) {
  auto& picker = targets(r).control_as<rt::ui::DatePicker>(a.text(0), "a date picker");
  // A null word is passed on as a null date, not read as a date.
  rt::Value d = a.word(1).is_null() ? rt::Value::null(rt::Type::Date) : rt::Value(a.date(1));
  note_taken(r, user(r).set_date(picker, d));
}

// The name in the third argument goes on unchecked, unlike in the commands that edit a cell, so a
// click may name something other than a column.
void cell_click(ScenarioRunner& r, const Arguments& a) {
  note_taken(r, user(r).cell_click(datawindow(r, a), row_of(a), a.text(2)));
}

void cell_dblclick(ScenarioRunner& r, const Arguments& a) {
  note_taken(r, user(r).cell_dblclick(datawindow(r, a), row_of(a), a.text(2)));
}

void cell_type(ScenarioRunner& r, const Arguments& a) {
  auto& dw = datawindow(r, a);
  note_taken(r, user(r).cell_type(dw, row_of(a), column_of(dw, a), a.text(3)));
}

void cell_pick(ScenarioRunner& r, const Arguments& a) {
  auto& dw = datawindow(r, a);
  // Resolved first, because the type that the word is converted to depends on a valid column. For
  // a numeric column the word becomes a number, not a text.
  const std::string& column = column_of(dw, a);
  note_taken(r, user(r).cell_pick(dw, row_of(a), column, value_of_type(a.word(3), column_type(dw, column))));
}

void cell_dropdown(ScenarioRunner& r, const Arguments& a) {
  auto& dw = datawindow(r, a);
  note_taken(r, user(r).cell_dropdown(dw, row_of(a), column_of(dw, a)));
}

void cell_tick(ScenarioRunner& r, const Arguments& a) {
  auto& dw = datawindow(r, a);
  note_taken(r, user(r).cell_tick(dw, row_of(a), column_of(dw, a)));
}

// Addressed to a window, not to a cell, since the calendar is already showing when a date is
// picked; hence the message of its own when none is.
void calendar_pick(ScenarioRunner& r, const Arguments& a) {
  rt::ui::Window& w = targets(r).window(a.text(0));
  if (!user(r).calendar_pick(w, a.date(1))) r.out() << "  not taken: no calendar is showing\n";
}

void resize(ScenarioRunner& r, const Arguments& a) {
  rt::ui::Window& w = targets(r).window(a.text(0));
  note_taken(r, user(r).resize(w, a.number(1, "WIDTH"), a.number(2, "HEIGHT")));
}

void activate(ScenarioRunner& r, const Arguments& a) { note_taken(r, user(r).activate(targets(r).window(a.text(0)))); }

// A close that is not taken is only noted, so the script goes on with the window as it is.
void close(ScenarioRunner& r, const Arguments& a) { note_taken(r, user(r).close(targets(r).window(a.text(0)))); }

}  // namespace host::script::commands
