// Runs an update plan in the transaction's open work: takes the write lock,
// runs the statements in order or, at the first failure, takes back what the
// plan wrote (to a savepoint set before it, or the whole transaction when the
// plan opened it), so that nothing of the plan stays written, work done before
// it does, and every row can be written again by the next update. A DELETE or
// UPDATE that finds no row fails too: its row was changed or removed by
// someone else since it was read. Each statement shape is prepared once and
// run with each row's values, bound from the row itself. Never commits.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "runtime/dw/update_plan.h"
#include "runtime/sql/backend.h"

namespace rt::sql {
class Transaction;
}

namespace rt::dw {

// On failure `failed` is the index of the statement that failed.
struct PlanOutcome {
  bool ok = true;
  size_t failed = 0;
  long sqldbcode = 0;
  std::string sqlerrtext;
  std::vector<Value> identities;  // per statement: the new identity value, or null
};

class PlanRunner {
 public:
  static constexpr long kRowNotFound = -3;

  explicit PlanRunner(sql::Transaction& tx) : tx_(tx) {}
  PlanOutcome run(const UpdatePlan& plan);

 private:
  bool run_statements(const UpdatePlan& plan, PlanOutcome& outcome);
  // 0, or -1 with the error in the transaction's sqldbcode and sqlerrtext.
  long write(const PlannedStatement& s);
  long control(const std::string& sql);  // the savepoint's statements
  long step_to_end(sql::Statement& stmt);
  sql::Statement* prepared(const StatementShape& shape);
  void forget_statements();
  long fail();
  long fail(const std::string& text);
  void undo(const PlanOutcome& outcome);

  sql::Transaction& tx_;
  bool savepoint_ = false;  // the transaction held work before the plan
  std::unordered_map<const StatementShape*, std::unique_ptr<sql::Statement>> statements_;
  const StatementShape* last_shape_ = nullptr;  // the shape of the statement run last
  std::unique_ptr<sql::Statement>* last_ = nullptr;
};

}  // namespace rt::dw
