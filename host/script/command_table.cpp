/*
 * Finds the table row for a scenario line: key_of builds a key from the words, and form_of looks
 * it up and checks the word count against the row's range. A one-form command has its first word
 * as key; set adds its second word, and expect is told apart by reserved names, dots and word
 * count. A line that fits no form ends up with a key no row has, such as a bare "expect", and
 * unknown_form reports it. The reference returned points into the table, so it stays good for the
 * rest of the run.
 */
#include "host/script/command_table.h"

#include <algorithm>

#include "host/script/action_commands.h"
#include "host/script/expect_commands.h"
#include "host/script/print_commands.h"
#include "host/script/scenario_error.h"
#include "host/script/setup_commands.h"
#include "host/script/show_commands.h"

namespace host::script {
namespace {

namespace c = commands;

// The counts leave out only the first word, so for set and expect they include the word that picks
// the form: "set gsmc TEXT" counts 2. A key must equal what key_of builds, and a duplicate would
// never be reached, as the lookup stops at the first match.
const std::vector<CommandForm> kForms = {
    {"db", "db demo|empty", 1, 1, c::db},
    {"sql", "sql \"STATEMENT\"", 1, 1, c::sql},
    {"sql.sqlite", "sql.sqlite \"STATEMENT\"", 1, 1, c::sql_on_sqlite},
    {"sql.postgres", "sql.postgres \"STATEMENT\"", 1, 1, c::sql_on_postgres},
    {"login", "login CODE [NAME]", 1, 2, c::login},
    {"set gsmc", "set gsmc TEXT", 2, 2, c::set_gsmc},
    {"set privileged", "set privileged CODE", 2, 2, c::set_privileged},
    {"set now", "set now YYYY-MM-DD HH:MM:SS", 2, 3, c::set_now},
    {"open", "open WINDOW [PARAM]", 1, 2, c::open},
    {"click", "click W.CONTROL", 1, 1, c::click},
    {"focus", "focus W.CONTROL", 1, 1, c::focus},
    {"pick", "pick W.CONTROL TEXT", 2, 2, c::pick},
    {"type", "type W.CONTROL TEXT", 2, 2, c::type},
    {"date", "date W.CONTROL YYYY-MM-DD|null", 2, 2, c::date},
    {"cell.click", "cell.click W.DW ROW COLUMN", 3, 3, c::cell_click},
    {"cell.dblclick", "cell.dblclick W.DW ROW COLUMN", 3, 3, c::cell_dblclick},
    {"cell.type", "cell.type W.DW ROW COLUMN TEXT", 4, 4, c::cell_type},
    {"cell.pick", "cell.pick W.DW ROW COLUMN VALUE", 4, 4, c::cell_pick},
    {"cell.dropdown", "cell.dropdown W.DW ROW COLUMN", 3, 3, c::cell_dropdown},
    {"cell.tick", "cell.tick W.DW ROW COLUMN", 3, 3, c::cell_tick},
    {"calendar.pick", "calendar.pick WINDOW YYYY-MM-DD", 2, 2, c::calendar_pick},
    {"resize", "resize WINDOW WIDTH HEIGHT", 3, 3, c::resize},
    {"activate", "activate WINDOW", 1, 1, c::activate},
    {"close", "close WINDOW", 1, 1, c::close},
    {"answer", "answer 1|2", 1, 1, c::answer},
    {"reveal", "reveal W.CONTROL", 1, 1, c::reveal},
    {"expect message", "expect message TITLE TEXT", 3, 3, c::expect_message},
    {"expect no-message", "expect no-message", 1, 1, c::expect_no_message},
    {"expect window", "expect WINDOW open|closed", 2, 2, c::expect_window},
    {"expect property", "expect W.CONTROL.PROPERTY VALUE", 2, 2, c::expect_property},
    {"expect variable", "expect W.VARIABLE VALUE", 2, 2, c::expect_variable},
    {"expect global", "expect global NAME VALUE", 3, 3, c::expect_global},
    {"expect rowcount", "expect W.DW rowcount N", 3, 3, c::expect_rowcount},
    {"expect selected", "expect W.DW selected N", 3, 3, c::expect_selected},
    {"expect item", "expect W.DW ROW COLUMN VALUE", 4, 4, c::expect_item},
    {"expect sql", "expect sql \"SELECT ...\" VALUE", 3, 3, c::expect_sql},
    {"expect preview", "expect preview ROWS", 2, 2, c::expect_preview},
    {"expect preview.text", "expect preview.text OBJECT TEXT", 3, 3, c::expect_preview_text},
    {"expect preview.visible", "expect preview.visible OBJECT true|false", 3, 3, c::expect_preview_visible},
    {"show", "show W.DW | show WINDOW", 1, 1, c::show},
    {"print-pdf", "print-pdf FILE", 1, 1, c::print_pdf},
};

// These words are tested before the dots are counted; preview.text has one dot and would otherwise
// be taken for W.VARIABLE or W.DW.
bool is_named_expect(const std::string& word) {
  static const std::vector<std::string> named = {"message", "no-message",   "global",         "sql",
                                                 "preview", "preview.text", "preview.visible"};
  return std::find(named.begin(), named.end(), word) != named.end();
}

// W.DW takes a keyword or a row after it; W.VARIABLE only the value.
std::string dotted_expect_key(const std::vector<Word>& w) {
  // The sizes here include the word expect: "expect w.dw rowcount 5" has 4 words and "expect w.dw
  // 2 code A" has 5. Three words are read as a variable whatever the last one says.
  if (w.size() == 3) return "expect variable";
  if (w.size() == 4 && (w[2].text == "rowcount" || w[2].text == "selected")) return "expect " + w[2].text;
  if (w.size() == 5) return "expect item";
  return "expect";
}

// Needs a second word, which key_of checks first. Without a reserved name the dots decide: "w" is
// a window, "w.x" a variable or a DataWindow, "w.x.y" a property, and three or more dots fit no
// form.
std::string expect_key(const std::vector<Word>& w) {
  if (is_named_expect(w[1].text)) return "expect " + w[1].text;
  switch (std::count(w[1].text.begin(), w[1].text.end(), '.')) {
    case 0:
      return "expect window";
    case 1:
      return dotted_expect_key(w);
    case 2:
      return "expect property";
    default:
      return "expect";
  }
}

// A lone set or expect keeps its bare word as key, which no row has, so the user gets the list of
// forms.
std::string key_of(const std::vector<Word>& w) {
  if (w[0].text == "set" && w.size() > 1) return "set " + w[1].text;
  if (w[0].text == "expect" && w.size() > 1) return expect_key(w);
  return w[0].text;
}

// For `set` and `expect`, which have several forms: all of them.
[[noreturn]] void unknown_form(const std::string& command) {
  std::string forms;
  // For a key without a blank, find gives npos and substr the whole key, so the same comparison
  // works for both sorts of key.
  for (const auto& f : kForms)
    if (f.key.substr(0, f.key.find(' ')) == command) forms += "\n  " + std::string(f.usage);
  if (forms.empty()) throw ScenarioError("unknown command \"" + command + "\"");
  throw ScenarioError("no form of " + command + " fits this line; the forms are:" + forms);
}

}  // namespace

const CommandForm& form_of(const ScenarioLine& line) {
  std::string key = key_of(line.words);
  auto it = std::find_if(kForms.begin(), kForms.end(), [&](const auto& f) { return f.key == key; });
  // unknown_form does not return, so the iterator is valid below.
  if (it == kForms.end()) unknown_form(line.words[0].text);
  // "set now 2027-01-05 08:30:00" has four words, so n is 3 and within 2 to 3; "set now" alone
  // gives 1 and raises the usage error.
  size_t n = line.words.size() - 1;
  if (n < it->min_words || n > it->max_words) throw ScenarioError("usage: " + std::string(it->usage));
  return *it;
}

}  // namespace host::script
