// Turns the buffers of a DataWindow into its update plan, in the order the
// platform writes: DELETEs of the delete buffer, then UPDATEs of changed
// stored rows, then INSERTs of new rows that were given values. Rows are
// found by the original values of the key columns; an UPDATE sets only the
// changed updatable columns, an INSERT names only the updatable columns that
// were set or carry an initial value (the database supplies the rest, and
// always the identity column). PlanRunner runs what it plans.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "runtime/dw/compiled_object.h"
#include "runtime/dw/row_buffers.h"
#include "runtime/dw/update_plan.h"

namespace rt::dw {

class UpdatePlanner {
 public:
  explicit UpdatePlanner(const CompiledObject& object);

  bool has_key() const { return !keys_.empty(); }
  UpdatePlan plan(RowBuffers& buffers) const;

 private:
  void add_delete(Row& row, long number, UpdatePlan& plan) const;
  void add_update(Row& row, long number, DwBuffer buffer, UpdatePlan& plan) const;
  using InsertTexts = std::map<std::vector<int>, std::string>;
  void add_insert(Row& row, long number, DwBuffer buffer, InsertTexts& texts, UpdatePlan& plan) const;
  const std::string& insert_text(const std::vector<int>& written, InsertTexts& texts) const;
  template <typename F>
  static void each_row(RowBuffers& buffers, F&& f);
  std::string where_key(const Row& row, std::vector<Value>& binds) const;
  int identity_column(const std::vector<int>& written) const;

  const CompiledObject& object_;
  std::string table_;
  std::vector<int> keys_, updatable_;
};

}  // namespace rt::dw
