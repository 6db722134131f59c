#include "runtime/dw/plan_runner.h"

#include "runtime/sql/transaction.h"

namespace rt::dw {

namespace {

constexpr const char* kRowNotFoundText = "the row was changed or deleted by another user since it was read";
const std::string kSavepoint = "SAVEPOINT dw_update";
const std::string kRelease = "RELEASE SAVEPOINT dw_update";
const std::string kRollbackTo = "ROLLBACK TO SAVEPOINT dw_update";

}  // namespace

// Work the transaction held before the plan is kept by a savepoint; when the
// plan opens the transaction itself, rolling all of it back undoes exactly
// the plan, and the savepoint's own journal is not needed.
PlanOutcome PlanRunner::run(const UpdatePlan& plan) {
  PlanOutcome outcome;
  savepoint_ = tx_.in_write();
  // The write lock first: a savepoint alone would open a deferred transaction.
  if (tx_.lock_for_write() != 0) return {false, 0, tx_.sqldbcode, tx_.sqlerrtext, {}};
  outcome.ok = (!savepoint_ || control(kSavepoint) == 0) && run_statements(plan, outcome) &&
               (!savepoint_ || control(kRelease) == 0);
  if (!outcome.ok && outcome.sqlerrtext.empty()) {
    outcome.sqldbcode = tx_.sqldbcode;
    outcome.sqlerrtext = tx_.sqlerrtext;
  }
  forget_statements();
  if (!outcome.ok) undo(outcome);
  return outcome;
}

bool PlanRunner::run_statements(const UpdatePlan& plan, PlanOutcome& outcome) {
  outcome.identities.reserve(plan.statements.size());
  const auto& statements = plan.statements;
  for (size_t i = 0; i < statements.size(); ++i) {
    const PlannedStatement& s = statements[i];
    // Writing one row takes long enough to load the values of the one after
    // next and the texts of the next.
    if (i + 2 < statements.size()) statements[i + 2].prefetch_values();
    if (i + 1 < statements.size()) statements[i + 1].prefetch_texts();
    outcome.failed = i;
    if (write(s) != 0) return false;
    if (s.kind != PlannedStatement::ins && tx_.backend()->changes() == 0) {
      outcome.sqldbcode = kRowNotFound;
      outcome.sqlerrtext = kRowNotFoundText;
      return false;
    }
    bool identity = s.shape->identity_column >= 0;
    outcome.identities.push_back(identity ? Value(tx_.last_insert_id()) : Value::null(Type::Long));
  }
  return true;
}

// A shape's statement is prepared on its first row and reset for the next;
// rows of one shape mostly follow each other.
sql::Statement* PlanRunner::prepared(const StatementShape& shape) {
  auto& stmt = &shape == last_shape_ ? *last_ : statements_[&shape];
  if (stmt && !stmt->reset()) stmt.reset();
  if (!stmt) stmt = tx_.backend()->prepare(tx_.backend()->translate(shape.sql));
  last_shape_ = &shape;
  last_ = &stmt;
  return stmt.get();
}

long PlanRunner::write(const PlannedStatement& s) {
  sql::Statement* stmt = prepared(*s.shape);
  if (!stmt) return fail();
  size_t count = s.shape->binds.size();
  if (stmt->parameter_count() != static_cast<int>(count)) {
    return fail("statement has " + std::to_string(stmt->parameter_count()) + " parameters for " +
                std::to_string(count) + " values");
  }
  for (size_t i = 0; i < count; ++i) {
    // The rows stay as they are until the plan has run.
    if (!stmt->bind_kept(static_cast<int>(i) + 1, s.bind_value(i))) return fail();
  }
  return step_to_end(*stmt);
}

long PlanRunner::control(const std::string& sql) {
  std::unique_ptr<sql::Statement> stmt = tx_.backend()->prepare(tx_.backend()->translate(sql));
  return stmt ? step_to_end(*stmt) : fail();
}

long PlanRunner::step_to_end(sql::Statement& stmt) {
  sql::StepResult r;
  while ((r = stmt.step()) == sql::StepResult::Row) {
  }
  if (r == sql::StepResult::Error) return fail();
  return tx_.sqlresult = 0;
}

long PlanRunner::fail() {
  sql::DbError e = tx_.backend()->last_error();
  tx_.sqldbcode = e.code;
  tx_.sqlerrtext = e.text;
  return tx_.sqlresult = -1;
}

long PlanRunner::fail(const std::string& text) {
  tx_.sqlerrtext = text;
  tx_.sqldbcode = 0;
  return tx_.sqlresult = -1;
}

void PlanRunner::forget_statements() {
  statements_.clear();
  last_shape_ = nullptr;
  last_ = nullptr;
}

// The failed statement's error stays in the transaction for the handler.
void PlanRunner::undo(const PlanOutcome& outcome) {
  if (savepoint_) {
    control(kRollbackTo);
    control(kRelease);
  } else {
    tx_.rollback();
  }
  tx_.sqlresult = -1;
  tx_.sqldbcode = outcome.sqldbcode;
  tx_.sqlerrtext = outcome.sqlerrtext;
}

}  // namespace rt::dw
