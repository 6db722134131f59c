/*
 * Compares the state left by the earlier lines with the words of an expect line. The value forms
 * fetch one value and pass it to check, which throws ExpectationFailed or counts the expectation
 * as held; the two message forms compare dialogs directly and share the runner's position in the
 * list of shown dialogs. Argument 0 is the word after expect, so it is a path in some forms and
 * the form's own name in others.
 */
#include "host/script/expect_commands.h"

#include "host/script/arguments.h"
#include "host/script/control_state.h"
#include "host/script/scenario_error.h"
#include "host/script/scenario_runner.h"
#include "host/script/value_text.h"
#include "outside/app_globals.h"
#include "runtime/call_failed.h"
#include "runtime/sql/transaction.h"

namespace host::script::commands {
namespace {

using rt::ui::DataWindowControl;
using Snapshot = outside::w_dw_print_preview::Snapshot;

// The throw comes before the count, so a failed expectation is not counted. The text in what is
// what the runner prints after "expect" in its FAILED line.
void check(ScenarioRunner& r, const std::string& what, const rt::Value& actual, const Word& expected) {
  if (!matches(actual, expected)) throw ExpectationFailed(what, word_text(expected), value_word(actual));
  r.expectation_held();
}

// As a scenario writes it, a line break as \n, so a report fits on its line.
std::string dialog_text(const std::string& title, const std::string& text) {
  std::string out = title + " | ";
  for (char c : text) out += c == '\n' ? std::string("\\n") : std::string(1, c);
  return out;
}

std::string dialog_text(const rt::ui::ShownDialog& d) { return dialog_text(d.title, d.text); }

// Turns a control reference into WINDOW.NAME text that a scenario can write, or a null string if
// the global refers to no control.
rt::Value datawindow_path(const DataWindowControl* dw) {
  if (!dw) return rt::Value::null(rt::Type::String);
  return rt::Value(dw->parent().class_name() + "." + dw->name());
}

rt::Value global_value(const std::string& name) {
  if (name == "gs_userid") return outside::gs_userid;
  if (name == "sys_user") return outside::sys_user;
  if (name == "gsmc") return outside::gsmc;
  if (name == "ck") return outside::ck;
  if (name == "dw_test") return datawindow_path(outside::dw_test.get());
  throw ScenarioError("unknown global " + name + " (gs_userid, sys_user, gsmc, ck, dw_test)");
}

DataWindowControl& datawindow(ScenarioRunner& r, const Arguments& a) {
  return r.session().targets().datawindow(a.text(0));
}

// Having no preview is a failed expectation here, not a scenario error, since the line is well
// formed and the missing preview is the finding. A wrong object name, in preview_object, is a
// ScenarioError.
const Snapshot& preview(ScenarioRunner& r, const std::string& what) {
  const Snapshot* shot = r.session().last_preview();
  if (!shot) throw ExpectationFailed(what, "a print preview", "no print preview was opened");
  return *shot;
}

const outside::w_dw_print_preview::ObjectState& preview_object(ScenarioRunner& r, const std::string& what,
                                                               const std::string& name) {
  const Snapshot& shot = preview(r, what);
  const auto* object = shot.object(name);
  if (!object) throw ScenarioError("the previewed " + shot.dataobject + " has no object " + name);
  return *object;
}

// Looks at the first column of the first row and ignores further rows. A query without rows gives
// a null string, and one that is not ok counts as an Error step without next being called.
rt::Value first_value(rt::sql::Transaction& tx, const std::string& select) {
  rt::sql::Query q = tx.query(select, {});
  auto step = q.ok() ? q.next() : rt::sql::StepResult::Error;
  if (step == rt::sql::StepResult::Error) throw ScenarioError("the query failed: " + tx.sqlerrtext);
  return step == rt::sql::StepResult::Row ? q.natural(0) : rt::Value::null(rt::Type::String);
}

}  // namespace

void expect_message(ScenarioRunner& r, const Arguments& a) {
  const auto& shown = r.session().dialogs().shown();
  std::string wanted = dialog_text(a.text(1), a.text(2));
  // A reference, so ++next below moves the runner's own position. Dialogs have to be expected in
  // the order shown: with two shown and next at 0, the first line is compared with dialog 0 and
  // leaves next at 1 for the second.
  size_t& next = r.next_unexpected_dialog();
  if (next >= shown.size()) throw ExpectationFailed("message", wanted, "no further dialog was shown");
  const auto& d = shown[next];
  if (d.title != a.text(1) || d.text != a.text(2)) throw ExpectationFailed("message", wanted, dialog_text(d));
  ++next;
  r.expectation_held();
}

void expect_no_message(ScenarioRunner& r, const Arguments&) {
  const auto& shown = r.session().dialogs().shown();
  std::vector<std::string> unexpected;
  // Starts at the first dialog no expect message has consumed and leaves the position alone, so
  // these dialogs can still be expected later.
  for (size_t i = r.next_unexpected_dialog(); i < shown.size(); ++i) unexpected.push_back(dialog_text(shown[i]));
  if (!unexpected.empty())
    throw ExpectationFailed("no-message", "no dialog not yet expected", joined(unexpected, "; "));
  r.expectation_held();
}

void expect_window(ScenarioRunner& r, const Arguments& a) {
  // Checked here because the table checks only the number of words; a misspelled state would
  // otherwise show up as a failed expectation.
  if (a.text(1) != "open" && a.text(1) != "closed") throw ScenarioError("usage: expect WINDOW open|closed");
  // find_open gives null for a closed window, so without this check a misspelled name could pass
  // as "closed".
  r.session().targets().check_known(a.text(0));
  bool open = r.session().app().find_open(a.text(0)) != nullptr;
  check(r, a.text(0), rt::Value(open ? "open" : "closed"), a.word(1));
}

void expect_property(ScenarioRunner& r, const Arguments& a) {
  const std::string& path = a.text(0);
  // Splits at the last dot: "w.cb.enabled" becomes control "w.cb" and property "enabled". The dot
  // is there, as expect_key sends only words with two dots to this form.
  size_t dot = path.rfind('.');
  rt::ui::Control& c = r.session().targets().control(path.substr(0, dot));
  check(r, path, control_property(c, path.substr(dot + 1)), a.word(1));
}

void expect_variable(ScenarioRunner& r, const Arguments& a) {
  auto [window, name] = Targets::split(a.text(0));
  rt::Value actual;
  try {
    actual = r.session().targets().window(window).variable(name);
  } catch (const rt::CallFailed&) {
    // Replaces the runtime's wording, which the runner would otherwise report, with one that names
    // the window and the variable.
    throw ScenarioError(window + " has no control property or variable " + name);
  }
  check(r, a.text(0), actual, a.word(1));
}

void expect_global(ScenarioRunner& r, const Arguments& a) {
  check(r, "global " + a.text(1), global_value(a.text(1)), a.word(2));
}

void expect_rowcount(ScenarioRunner& r, const Arguments& a) {
  check(r, a.text(0) + " rowcount", rt::Value(datawindow(r, a).rowcount()), a.word(2));
}

void expect_selected(ScenarioRunner& r, const Arguments& a) {
  check(r, a.text(0) + " selected", rt::Value(datawindow(r, a).getselectedrow(0)), a.word(2));
}

void expect_item(ScenarioRunner& r, const Arguments& a) {
  DataWindowControl& dw = datawindow(r, a);
  long row = a.number(1, "ROW");
  const std::string& column = a.text(2);
  // A name may be a column or a computed field; a negative index from both means it is neither.
  // This comes before the row check, so a wrong column is a ScenarioError even when the row is
  // missing too.
  if (!dw.has_object() || (dw.column_index(column) < 0 && dw.computed_index(column) < 0))
    throw ScenarioError(a.text(0) + " has no column " + column);
  std::string what = a.text(0) + " row " + a.text(1) + " " + column;
  // Rows count from 1: with a rowcount of 3, rows 0 and 4 fail here with the rowcount in the
  // report, before getitem is asked for them.
  if (row < 1 || row > dw.rowcount())
    throw ExpectationFailed(what, word_text(a.word(3)), "no such row (rowcount " + std::to_string(dw.rowcount()) + ")");
  check(r, what, dw.getitem(row, column), a.word(3));
}

void expect_sql(ScenarioRunner& r, const Arguments& a) {
  check(r, "sql " + a.text(1), first_value(r.session().peer(), a.text(1)), a.word(2));
}

void expect_preview(ScenarioRunner& r, const Arguments& a) {
  const Snapshot& shot = preview(r, "preview rows");
  check(r, "preview rows", rt::Value(static_cast<long>(shot.rows.size())), a.word(1));
}

void expect_preview_text(ScenarioRunner& r, const Arguments& a) {
  std::string what = "preview.text " + a.text(1);
  check(r, what, rt::Value(preview_object(r, what, a.text(1)).text), a.word(2));
}

void expect_preview_visible(ScenarioRunner& r, const Arguments& a) {
  std::string what = "preview.visible " + a.text(1);
  check(r, what, rt::Value(preview_object(r, what, a.text(1)).visible), a.word(2));
}

}  // namespace host::script::commands
