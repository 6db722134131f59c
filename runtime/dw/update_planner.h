// Turns the buffers of a DataWindow into its update plan, in the order the
// platform writes: DELETEs of the delete buffer, then UPDATEs of changed
// stored rows, then INSERTs of new rows that were given values. Rows are
// found by the original values of the key columns; an UPDATE sets only the
// changed updatable columns, an INSERT names only the updatable columns that
// were set or carry an initial value (the database supplies the rest, and
// always the identity column). Also runs a plan: all of it or, on the first
// failure, none of it.
#pragma once

#include <string>
#include <vector>

#include "runtime/dw/compiled_object.h"
#include "runtime/dw/row_buffers.h"
#include "runtime/dw/update_plan.h"

namespace rt::sql { class Transaction; }

namespace rt::dw {

class UpdatePlanner {
 public:
  explicit UpdatePlanner(const CompiledObject& object);

  bool has_key() const { return !keys_.empty(); }
  UpdatePlan plan(RowBuffers& buffers) const;

 private:
  void add_delete(Row& row, long number, UpdatePlan& plan) const;
  void add_update(Row& row, long number, DwBuffer buffer, UpdatePlan& plan) const;
  void add_insert(Row& row, long number, DwBuffer buffer, UpdatePlan& plan) const;
  void add_changes(std::vector<Row>& rows, DwBuffer buffer, UpdatePlan& plan) const;
  std::string where_key(const Row& row, std::vector<Value>& binds) const;
  int identity_column(const std::vector<int>& written) const;

  const CompiledObject& object_;
  std::string table_;
  std::vector<int> keys_, updatable_;
};

// The outcome of running a plan. On failure `failed` is the index of the
// statement that failed and nothing of the plan stays written.
struct PlanOutcome {
  bool ok = true;
  size_t failed = 0;
  long sqldbcode = 0;
  std::string sqlerrtext;
  std::vector<Value> identities;  // per statement: the new identity value, or null
};

PlanOutcome run_plan(const UpdatePlan& plan, sql::Transaction& tx);

}  // namespace rt::dw
