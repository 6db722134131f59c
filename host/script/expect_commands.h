// The `expect` forms: each compares what the user would see, or what the
// database holds, with the scenario's value and raises ExpectationFailed
// (exit 1) naming both when they differ. Naming something that does not
// exist (a window class, a control, a column, a variable) is a ScenarioError.
#pragma once

namespace host::script {

class Arguments;
class ScenarioRunner;

namespace commands {

void expect_message(ScenarioRunner& r, const Arguments& a);
void expect_no_message(ScenarioRunner& r, const Arguments& a);
void expect_window(ScenarioRunner& r, const Arguments& a);
void expect_property(ScenarioRunner& r, const Arguments& a);
void expect_variable(ScenarioRunner& r, const Arguments& a);
void expect_global(ScenarioRunner& r, const Arguments& a);
void expect_rowcount(ScenarioRunner& r, const Arguments& a);
void expect_selected(ScenarioRunner& r, const Arguments& a);
void expect_item(ScenarioRunner& r, const Arguments& a);
void expect_sql(ScenarioRunner& r, const Arguments& a);
void expect_preview(ScenarioRunner& r, const Arguments& a);
void expect_preview_text(ScenarioRunner& r, const Arguments& a);
void expect_preview_visible(ScenarioRunner& r, const Arguments& a);

}  // namespace commands
}  // namespace host::script
