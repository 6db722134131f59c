// Turns the buffers of a DataWindow into its update plan, in the order the
// platform writes: DELETEs of the delete buffer, then UPDATEs of changed
// stored rows, then INSERTs of new rows that were given values. Rows are
// found by the original values of the key columns; an UPDATE sets only the
// changed updatable columns, an INSERT names only the updatable columns that
// were set or carry an initial value (the database supplies the rest, and
// always the identity column). Rows that write the same columns share one
// statement shape. PlanRunner runs what it plans.
#pragma once

#include <map>
#include <memory>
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
  using ShapePtr = std::shared_ptr<StatementShape>;
  using Shapes = std::map<std::vector<int>, const StatementShape*>;  // by the columns a statement writes
  // One plan being built, with the shapes made so far.
  struct Building {
    UpdatePlan plan;
    const StatementShape* del = nullptr;
    Shapes upd, ins;
    std::vector<int> columns;  // the columns the row at hand writes
    // The last insert's entry of `ins` (map nodes stay put), and its columns
    // as bits when the object has inline flags: new rows mostly write the
    // same columns.
    const Shapes::value_type* last_insert = nullptr;
    uint64_t last_insert_bits = 0;
    const StatementShape* keep(ShapePtr shape);  // into the plan
  };

  void add_delete(Row& row, long number, Building& b) const;
  void add_update(Row& row, long number, DwBuffer buffer, Building& b) const;
  void add_insert(Row& row, long number, DwBuffer buffer, Building& b) const;
  bool writes_as_last_insert(const Row& row, Building& b) const;
  void take_insert_shape(const Row& row, Building& b) const;
  void insert_columns(const Row& row, std::vector<int>& columns) const;
  uint64_t insert_bits(const Row& row) const;
  template <typename F>
  static void each_row(RowBuffers& buffers, F&& f);
  ShapePtr delete_shape() const;
  ShapePtr update_shape(const std::vector<int>& sets) const;
  ShapePtr insert_shape(const std::vector<int>& written) const;
  void add_where_key(StatementShape& shape) const;
  void add_where_unchanged(StatementShape& shape, const std::vector<int>& sets) const;
  void add_checked(StatementShape& shape) const;
  int identity_column(const std::vector<int>& written) const;

  const CompiledObject& object_;
  std::string table_;
  std::vector<int> keys_, updatable_;
  std::vector<bool> has_initial_;  // per updatable column
  // With every column's modified flag inline, the updatable columns and
  // those of them with an initial value as bits of those flags.
  bool inline_flags_ = false;
  uint64_t updatable_bits_ = 0, initial_bits_ = 0;
};

}  // namespace rt::dw
