#include "runtime/dw/update_planner.h"

#include "runtime/sql/transaction.h"

namespace rt::dw {

namespace {

// A DELETE or UPDATE that touches no row found its row changed or removed
// by someone else since it was read.
constexpr long kRowNotFound = -3;
constexpr const char* kRowNotFoundText = "the row was changed or deleted by another user since it was read";
constexpr const char* kSavepoint = "dw_update";

std::string joined(const std::vector<std::string>& parts, const char* separator) {
  std::string out;
  for (const auto& p : parts) out += (out.empty() ? "" : separator) + p;
  return out;
}

bool run_quietly(sql::Transaction& tx, const std::string& sql) {
  long long changed = 0;
  return tx.write(sql, {}, &changed) == 0;
}

// The failed statement's error, kept in the transaction for the handler after
// the savepoint is undone.
void undo(sql::Transaction& tx, const PlanOutcome& outcome) {
  run_quietly(tx, std::string("ROLLBACK TO SAVEPOINT ") + kSavepoint);
  run_quietly(tx, std::string("RELEASE SAVEPOINT ") + kSavepoint);
  tx.sqlresult = -1;
  tx.sqldbcode = outcome.sqldbcode;
  tx.sqlerrtext = outcome.sqlerrtext;
}

}  // namespace

UpdatePlanner::UpdatePlanner(const CompiledObject& object) : object_(object), table_(object.def().update_table) {
  const auto& columns = object.def().columns;
  for (size_t i = 0; i < columns.size(); ++i) {
    if (columns[i].key) keys_.push_back(static_cast<int>(i));
    if (columns[i].updatable && !columns[i].identity) updatable_.push_back(static_cast<int>(i));
  }
}

UpdatePlan UpdatePlanner::plan(RowBuffers& buffers) const {
  UpdatePlan plan;
  for (size_t i = 0; i < buffers.deleted.size(); ++i) add_delete(buffers.deleted[i], static_cast<long>(i) + 1, plan);
  add_changes(buffers.primary, DwBuffer::primary, plan);
  add_changes(buffers.filtered, DwBuffer::filter, plan);
  for (size_t i = 0; i < buffers.primary.size(); ++i) add_insert(buffers.primary[i], static_cast<long>(i) + 1, DwBuffer::primary, plan);
  for (size_t i = 0; i < buffers.filtered.size(); ++i) add_insert(buffers.filtered[i], static_cast<long>(i) + 1, DwBuffer::filter, plan);
  return plan;
}

void UpdatePlanner::add_changes(std::vector<Row>& rows, DwBuffer buffer, UpdatePlan& plan) const {
  for (size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].status() == RowStatus::data_modified) add_update(rows[i], static_cast<long>(i) + 1, buffer, plan);
  }
}

std::string UpdatePlanner::where_key(const Row& row, std::vector<Value>& binds) const {
  std::vector<std::string> terms;
  for (int k : keys_) {
    terms.push_back(object_.rules(k).db_column + " = ?");
    binds.push_back(row.original(k));
  }
  return " WHERE " + joined(terms, " AND ");
}

void UpdatePlanner::add_delete(Row& row, long number, UpdatePlan& plan) const {
  if (row.status() == RowStatus::new_row || row.status() == RowStatus::new_modified) return;
  PlannedStatement s{PlannedStatement::del, "DELETE FROM " + table_, {}, &row, number, DwBuffer::del};
  s.sql += where_key(row, s.binds);
  plan.statements.push_back(std::move(s));
}

void UpdatePlanner::add_update(Row& row, long number, DwBuffer buffer, UpdatePlan& plan) const {
  PlannedStatement s{PlannedStatement::upd, "", {}, &row, number, buffer};
  std::vector<std::string> sets;
  for (int c : updatable_) {
    if (!row.modified(c)) continue;
    sets.push_back(object_.rules(c).db_column + " = ?");
    s.binds.push_back(row.get(c));
  }
  if (sets.empty()) return;  // only display columns changed
  s.sql = "UPDATE " + table_ + " SET " + joined(sets, ", ") + where_key(row, s.binds);
  plan.statements.push_back(std::move(s));
}

void UpdatePlanner::add_insert(Row& row, long number, DwBuffer buffer, UpdatePlan& plan) const {
  if (row.status() != RowStatus::new_modified) return;
  PlannedStatement s{PlannedStatement::ins, "", {}, &row, number, buffer};
  std::vector<std::string> names, marks;
  std::vector<int> written;
  for (int c : updatable_) {
    if (!row.modified(c) && object_.def().columns[c].initial.empty()) continue;
    names.push_back(object_.rules(c).db_column);
    marks.push_back("?");
    s.binds.push_back(row.get(c));
    written.push_back(c);
  }
  s.sql = names.empty() ? "INSERT INTO " + table_ + " DEFAULT VALUES"
                        : "INSERT INTO " + table_ + " (" + joined(names, ", ") + ") VALUES (" + joined(marks, ", ") + ")";
  s.identity_column = identity_column(written);
  plan.statements.push_back(std::move(s));
}

// The identity column, or else the one key column the insert left to the database.
int UpdatePlanner::identity_column(const std::vector<int>& written) const {
  const auto& columns = object_.def().columns;
  for (size_t i = 0; i < columns.size(); ++i) {
    if (columns[i].identity) return static_cast<int>(i);
  }
  if (keys_.size() != 1) return -1;
  for (int c : written) {
    if (c == keys_[0]) return -1;
  }
  return keys_[0];
}

PlanOutcome run_plan(const UpdatePlan& plan, sql::Transaction& tx) {
  PlanOutcome outcome;
  // The write lock first: a savepoint alone would open a deferred transaction.
  outcome.ok = tx.lock_for_write() == 0 && run_quietly(tx, std::string("SAVEPOINT ") + kSavepoint);
  if (!outcome.ok) {
    outcome.sqldbcode = tx.sqldbcode;
    outcome.sqlerrtext = tx.sqlerrtext;
    return outcome;
  }
  for (size_t i = 0; i < plan.statements.size() && outcome.ok; ++i) {
    const PlannedStatement& s = plan.statements[i];
    long long changed = 0;
    outcome.ok = tx.write(s.sql, s.binds, &changed) == 0;
    if (!outcome.ok) {
      outcome.sqldbcode = tx.sqldbcode;
      outcome.sqlerrtext = tx.sqlerrtext;
    } else if (s.kind != PlannedStatement::ins && changed == 0) {
      outcome = {false, i, kRowNotFound, kRowNotFoundText, {}};
    }
    outcome.failed = i;
    bool identity = outcome.ok && s.identity_column >= 0;
    outcome.identities.push_back(identity ? Value(tx.last_insert_id()) : Value::null(Type::Long));
  }
  if (!outcome.ok) {
    undo(tx, outcome);
    return outcome;
  }
  outcome.ok = run_quietly(tx, std::string("RELEASE SAVEPOINT ") + kSavepoint);
  return outcome;
}

}  // namespace rt::dw
