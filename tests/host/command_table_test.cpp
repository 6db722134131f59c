/*
 * Checks how a parsed scenario line is matched to a command form: form_of looks at the words of a
 * line and returns the form with its key, or throws a ScenarioError that names the unknown command
 * or the usage. No command is executed, so the windows and controls named in the lines need not
 * exist.
 */
#include "host/script/command_table.h"

#include <gtest/gtest.h>

#include "host/script/scenario_error.h"

namespace host::script {
namespace {

// Parses a scenario of one line; at(0) throws if the text holds no words.
ScenarioLine line(const char* text) { return parse_scenario(text).at(0); }

TEST(CommandTable, TellsTheExpectFormsApartByTheirWords) {
  struct Case {
    const char* line;
    const char* form;
  } cases[] = {
      {"expect message 系统提示 存盘成功！", "expect message"},
      {"expect no-message", "expect no-message"},
      {"expect w_clrk open", "expect window"},
      {"expect w_clrk.cb_2.enabled false", "expect property"},
      {"expect w_clrk.lsh \"\"", "expect variable"},
      {"expect w_clrk.dw_1 rowcount 3", "expect rowcount"},
      {"expect w_clrk.dw_1 selected 0", "expect selected"},
      {"expect w_clrk.dw_1 1 gys G001", "expect item"},
      {"expect global dw_test null", "expect global"},
      {"expect sql \"SELECT 1\" 1", "expect sql"},
      {"expect preview 10", "expect preview"},
      {"expect preview.text t_title 印刷厂", "expect preview.text"},
      {"expect preview.visible t_title true", "expect preview.visible"},
      {"set now 2027-01-05 08:30:00", "set now"},
      {"set now \"2027-01-05 08:30:00\"", "set now"},
      {"cell.type w_clrk.dw_2 1 cl_rk_qty 12.5", "cell.type"},
      {"reveal w_clrk.cb_7", "reveal"},
  };
  // Dots and the word after the target decide: w_clrk.lsh is a variable, w_clrk.cb_2.enabled a
  // property, and dw_1 followed by 1 instead of rowcount or selected is an item. A time may be one
  // quoted word or two bare ones.
  for (const auto& c : cases) EXPECT_EQ(form_of(line(c.line)).key, c.form) << c.line;
}

TEST(CommandTable, UnknownCommandsAndWrongWordCountsAreScenarioErrors) {
  struct Case {
    const char* line;
    const char* message;  // part of the error
  } cases[] = {
      {"tap w_clrk.cb_2", "unknown command \"tap\""},
      {"click", "usage: click W.CONTROL"},
      {"click w_clrk.cb_2 twice", "usage: click W.CONTROL"},
      {"cell.type w_clrk.dw_2 1 cl_rk_qty", "usage: cell.type W.DW ROW COLUMN TEXT"},
      {"set colour red", "set now YYYY-MM-DD HH:MM:SS"},
      {"expect w_clrk.dw_1 sorted 3", "expect W.DW rowcount N"},
      {"expect w_clrk.a.b.c 1", "the forms are"},
      {"expect", "the forms are"},
  };
  for (const auto& c : cases) {
    try {
      form_of(line(c.line));
      // Reached only when form_of took the line without throwing.
      ADD_FAILURE() << "accepted: " << c.line;
    } catch (const ScenarioError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.line << " gave: " << e.what();
    }
  }
}

}  // namespace
}  // namespace host::script
