#include "runtime/dw/plan_runner.h"

#include "runtime/sql/transaction.h"

namespace rt::dw {

namespace {

constexpr const char* kRowNotFoundText = "the row was changed or deleted by another user since it was read";
const std::string kSavepoint = "SAVEPOINT dw_update";
const std::string kRelease = "RELEASE SAVEPOINT dw_update";
const std::string kRollbackTo = "ROLLBACK TO SAVEPOINT dw_update";

}  // namespace

PlanOutcome PlanRunner::run(const UpdatePlan& plan) {
  PlanOutcome outcome;
  long long changed = 0;
  // The write lock first: a savepoint alone would open a deferred transaction.
  if (tx_.lock_for_write() != 0) return {false, 0, tx_.sqldbcode, tx_.sqlerrtext, {}};
  outcome.ok =
      write(kSavepoint, {}, &changed) == 0 && run_statements(plan, outcome) && write(kRelease, {}, &changed) == 0;
  if (!outcome.ok && outcome.sqlerrtext.empty()) {
    outcome.sqldbcode = tx_.sqldbcode;
    outcome.sqlerrtext = tx_.sqlerrtext;
  }
  statements_.clear();
  if (!outcome.ok) undo(outcome);
  return outcome;
}

bool PlanRunner::run_statements(const UpdatePlan& plan, PlanOutcome& outcome) {
  for (size_t i = 0; i < plan.statements.size(); ++i) {
    const PlannedStatement& s = plan.statements[i];
    long long changed = 0;
    outcome.failed = i;
    if (write(s.sql, s.binds, &changed) != 0) return false;
    if (s.kind != PlannedStatement::ins && changed == 0) {
      outcome.sqldbcode = kRowNotFound;
      outcome.sqlerrtext = kRowNotFoundText;
      return false;
    }
    bool identity = s.identity_column >= 0;
    outcome.identities.push_back(identity ? Value(tx_.last_insert_id()) : Value::null(Type::Long));
  }
  return true;
}

sql::Statement* PlanRunner::prepared(const std::string& sql) {
  auto& stmt = statements_[sql];
  if (stmt && !stmt->reset()) stmt.reset();
  if (!stmt) stmt = tx_.backend()->prepare(sql::translate_for_sqlite(sql));
  return stmt.get();
}

long PlanRunner::write(const std::string& sql, const std::vector<Value>& binds, long long* changed) {
  sql::Statement* stmt = prepared(sql);
  if (!stmt) return fail();
  if (stmt->parameter_count() != static_cast<int>(binds.size())) {
    tx_.sqlerrtext = "statement has " + std::to_string(stmt->parameter_count()) + " parameters for " +
                     std::to_string(binds.size()) + " values";
    tx_.sqldbcode = 0;
    return tx_.sqlresult = -1;
  }
  for (size_t i = 0; i < binds.size(); ++i) {
    if (!stmt->bind(static_cast<int>(i) + 1, binds[i])) return fail();
  }
  sql::StepResult r;
  while ((r = stmt->step()) == sql::StepResult::Row) {
  }
  if (r == sql::StepResult::Error) return fail();
  *changed = tx_.backend()->changes();
  return tx_.sqlresult = 0;
}

long PlanRunner::fail() {
  sql::DbError e = tx_.backend()->last_error();
  tx_.sqldbcode = e.code;
  tx_.sqlerrtext = e.text;
  return tx_.sqlresult = -1;
}

// The failed statement's error stays in the transaction for the handler.
void PlanRunner::undo(const PlanOutcome& outcome) {
  long long changed = 0;
  write(kRollbackTo, {}, &changed);
  write(kRelease, {}, &changed);
  statements_.clear();
  tx_.sqlresult = -1;
  tx_.sqldbcode = outcome.sqldbcode;
  tx_.sqlerrtext = outcome.sqlerrtext;
}

}  // namespace rt::dw
