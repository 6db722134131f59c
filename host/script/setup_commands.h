// Commands that prepare a scenario's world: the database, the logged-in user,
// the application settings, the clock and the answers to coming confirmations.
#pragma once

namespace host::script {

class Arguments;
class ScenarioRunner;

namespace commands {

void db(ScenarioRunner& r, const Arguments& a);
void sql(ScenarioRunner& r, const Arguments& a);
// As sql, on that backend only: a statement in its own dialect (a trigger).
void sql_on_sqlite(ScenarioRunner& r, const Arguments& a);
void sql_on_postgres(ScenarioRunner& r, const Arguments& a);
void login(ScenarioRunner& r, const Arguments& a);
void set_gsmc(ScenarioRunner& r, const Arguments& a);
void set_privileged(ScenarioRunner& r, const Arguments& a);
void set_now(ScenarioRunner& r, const Arguments& a);
void answer(ScenarioRunner& r, const Arguments& a);
// The application shows a control the module keeps hidden (an approver's 审核).
void reveal(ScenarioRunner& r, const Arguments& a);

}  // namespace commands
}  // namespace host::script
