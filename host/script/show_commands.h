// `show W.DW` prints a DataWindow's grid as the user sees it (the display
// texts of its visible columns, highlighted rows marked); `show WINDOW`
// prints every control with its state and the window's variables.
#pragma once

namespace host::script {

class Arguments;
class ScenarioRunner;

namespace commands {

void show(ScenarioRunner& r, const Arguments& a);

}  // namespace commands
}  // namespace host::script
