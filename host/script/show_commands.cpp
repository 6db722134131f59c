/*
 * Prints the live state of an open window or of one DataWindow into the transcript. The presence
 * of a dot in the target picks between the two, and the session's targets resolve the name or
 * throw ScenarioError. Both paths gather their cells in a TextTable first, because column widths
 * are known only once every row is there.
 */
#include "host/script/show_commands.h"

#include "host/script/arguments.h"
#include "host/script/control_state.h"
#include "host/script/scenario_runner.h"
#include "host/script/text_table.h"
#include "host/script/value_text.h"

namespace host::script::commands {
namespace {

using rt::ui::Control;
using rt::ui::DataWindowControl;

// Names come in the order of the definition, which need not be the order on the screen. The same
// list gives the header and the cells, so the two stay in step.
std::vector<std::string> shown_columns(const DataWindowControl& dw) {
  std::vector<std::string> names;
  for (const auto& c : dw.definition().columns)
    if (c.visible) names.push_back(c.name);
  return names;
}

// DataWindow rows count from 1. A selected row 2 starts with "*2" and an unselected one with " 2",
// which keeps the digits aligned. With no rows the header still appears, followed by "0 rows".
void show_grid(ScenarioRunner& r, const DataWindowControl& dw) {
  if (!dw.has_object()) {
    r.out() << "  (no DataWindow object)\n";
    return;
  }
  auto columns = shown_columns(dw);
  TextTable table;
  std::vector<std::string> header{"row"};
  header.insert(header.end(), columns.begin(), columns.end());
  table.add(header);
  for (long row = 1; row <= dw.rowcount(); ++row) {
    std::string number = std::to_string(row);
    std::vector<std::string> cells{(dw.isselected(row) ? "*" : " ") + number};
    for (const auto& c : columns) cells.push_back(dw.display_text(row, c));
    table.add(cells);
  }
  table.print(r.out(), "  ");
  r.out() << "  " << dw.rowcount() << " rows" << (dw.readonly() ? ", read-only" : "") << "\n";
}

// Visibility and enabling are independent: a control can read "hidden enabled".
std::string flags(const Control& c) {
  return std::string(c.visible ? "" : "hidden ") + (c.enabled ? "enabled" : "disabled");
}

// Position, then size: x 10, y 20, width 300 and height 80 give "10,20 300x80".
std::string geometry(const Control& c) {
  return std::to_string(c.x) + "," + std::to_string(c.y) + " " + std::to_string(c.width) + "x" +
         std::to_string(c.height);
}

void show_window(ScenarioRunner& r, const rt::ui::Window& w) {
  // value_word quotes a title that is empty or holds a space, so its limits stay visible in the
  // line.
  r.out() << "  " << w.class_name() << " " << value_word(rt::Value(w.title)) << " " << w.width << "x" << w.height
          << "\n";
  TextTable table;
  for (const Control* c : w.control)
    table.add({c->name(), c->class_name(), flags(*c), geometry(*c), control_content(*c)});
  table.print(r.out(), "  ");
  // A table of its own, so long control names do not push the variables apart; a window without
  // variables adds no lines.
  TextTable variables;
  for (const auto& name : w.variable_names()) variables.add({name, "= " + value_word(w.variable(name))});
  variables.print(r.out(), "  ");
}

}  // namespace

void show(ScenarioRunner& r, const Arguments& a) {
  const std::string& target = a.text(0);
  if (target.find('.') == std::string::npos) return show_window(r, r.session().targets().window(target));
  show_grid(r, r.session().targets().datawindow(target));
}

}  // namespace host::script::commands
