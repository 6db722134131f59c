// Commands that act as the user: each goes through the runtime's user
// actions, so the scenario sees the events a user's input would raise. An
// input the runtime does not take (a disabled button, a protected cell) is
// noted in the transcript; the scenario goes on.
#pragma once

namespace host::script {

class Arguments;
class ScenarioRunner;

namespace commands {

void open(ScenarioRunner& r, const Arguments& a);
void click(ScenarioRunner& r, const Arguments& a);
void focus(ScenarioRunner& r, const Arguments& a);
void pick(ScenarioRunner& r, const Arguments& a);
void type(ScenarioRunner& r, const Arguments& a);
void date(ScenarioRunner& r, const Arguments& a);
void cell_click(ScenarioRunner& r, const Arguments& a);
void cell_dblclick(ScenarioRunner& r, const Arguments& a);
void cell_type(ScenarioRunner& r, const Arguments& a);
void cell_pick(ScenarioRunner& r, const Arguments& a);
void cell_dropdown(ScenarioRunner& r, const Arguments& a);
void cell_tick(ScenarioRunner& r, const Arguments& a);
void calendar_pick(ScenarioRunner& r, const Arguments& a);
void resize(ScenarioRunner& r, const Arguments& a);
void activate(ScenarioRunner& r, const Arguments& a);
void close(ScenarioRunner& r, const Arguments& a);

}  // namespace commands
}  // namespace host::script
