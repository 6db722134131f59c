/*
 * Turns each setup command into a change of the session or of the outside globals, and throws
 * ScenarioError when an argument or a statement is refused. The database commands work through the
 * peer transaction and commit at once, so the windows' connection can see the result. Arguments
 * are checked before anything changes, so a refused command leaves the earlier state in place.
 */
#include "host/script/setup_commands.h"

#include "host/login.h"
#include "host/script/arguments.h"
#include "host/script/scenario_error.h"
#include "host/script/scenario_runner.h"
#include "outside/app_globals.h"
#include "runtime/sql/transaction.h"
#include "runtime/sql/transaction_guard.h"

namespace host::script::commands {

void db(ScenarioRunner& r, const Arguments& a) {
  if (a.text(0) != "demo" && a.text(0) != "empty") throw ScenarioError("usage: db demo|empty");
  // The windows work on sqlca, which fresh_database disconnects, so none may be open at that
  // moment.
  if (!r.session().app().open_windows().empty())
    throw ScenarioError("db makes a new database: close the open windows first");
  r.session().fresh_database(a.text(0) == "demo");
}

void sql(ScenarioRunner& r, const Arguments& a) {
  rt::sql::Transaction& peer = r.session().peer();
  rt::sql::TransactionGuard guard(peer);
  if (peer.execute(a.text(0)) != 0) {
    // The text is copied before the rollback, which runs on the same transaction and could replace
    // it.
    std::string why = peer.sqlerrtext;
    // The peer does not wait for a lock on SQLite, so open work of the windows can be the reason
    // for the failure; the hint names it.
    if (r.session().sqlca().in_write()) why += " (the windows' work is still open: a COMMIT or ROLLBACK is missing)";
    guard.rollback();
    throw ScenarioError("the statement failed: " + why);
  }
  if (guard.commit() != 0) throw ScenarioError("the commit failed: " + peer.sqlerrtext);
}

namespace {

// A statement for the other backend is noted and passed over, not failed, so one scenario can
// serve both: on SQLite, sql_on_postgres writes "skipped: for postgres only".
void sql_on(const char* backend, ScenarioRunner& r, const Arguments& a) {
  if (r.session().sqlca().backend()->name() == backend) return sql(r, a);
  r.out() << "  skipped: for " << backend << " only\n";
}

}  // namespace

void sql_on_sqlite(ScenarioRunner& r, const Arguments& a) { sql_on("sqlite", r, a); }

void sql_on_postgres(ScenarioRunner& r, const Arguments& a) { sql_on("postgres", r, a); }

namespace {

// A scenario may log in as anyone by naming them; a code alone must be an employee's.
std::string employee_name(ScenarioRunner& r, const std::string& code) {
  Employee found = employee(r.session().sqlca(), code);
  if (found.lookup == Employee::Lookup::unknown)
    throw ScenarioError("no employee " + code + " in the database: write login " + code + " NAME");
  if (found.lookup == Employee::Lookup::unreadable) throw ScenarioError(found.refusal);
  return found.name;
}

}  // namespace

void login(ScenarioRunner& r, const Arguments& a) {
  std::string code = a.text(0);
  // With a name given, the employee lookup is not made at all.
  std::string name = a.size() > 1 ? a.text(1) : employee_name(r, code);
  if (auto refusal = login_refusal({code, name})) throw ScenarioError(*refusal);
  log_in({code, name});
  r.out() << "  logged in: " << code << " " << name << "\n";
}

void set_gsmc(ScenarioRunner&, const Arguments& a) { outside::gsmc = a.value(1); }

void set_privileged(ScenarioRunner&, const Arguments& a) { outside::set_privileged_user(a.text(1)); }

// A time holds a space, as in "2024-05-01 08:30:00", so everything from argument 1 on is taken,
// not one word.
void set_now(ScenarioRunner& r, const Arguments& a) {
  auto t = rt::parse_datetime(a.rest(1));
  if (!t) throw ScenarioError("\"" + a.rest(1) + "\" is not a time YYYY-MM-DD HH:MM:SS");
  r.session().clock().fix(*t);
}

void reveal(ScenarioRunner& r, const Arguments& a) { r.session().targets().control(a.text(0)).visible = true; }

void answer(ScenarioRunner& r, const Arguments& a) {
  // Compared as text, so "01" is refused too. The answer has to be queued before the action that
  // asks for it.
  if (a.text(0) != "1" && a.text(0) != "2") throw ScenarioError("usage: answer 1|2");
  r.session().dialogs().queue_answer(a.text(0) == "1" ? 1 : 2);
}

}  // namespace host::script::commands
