// The three buffers of a DataWindow: primary (the rows shown), filter (rows a
// filter condition left out) and delete (stored rows removed, kept until an
// update deletes them). They own their rows; sorting and filtering move rows
// between positions and buffers, never copy them.
#pragma once

#include <vector>

#include "runtime/dw/buffer_view.h"
#include "runtime/dw/compiled_object.h"
#include "runtime/dw/row.h"

namespace rt::dw {

class RowBuffers {
 public:
  explicit RowBuffers(const CompiledObject& object) : object_(object) {}

  std::vector<Row> primary, filtered, deleted;

  BufferView view() const { return BufferView(primary, object_); }
  Value evaluate(const Expression& e, long row) const { return e.evaluate(view(), row); }
  // Stable; nulls first in ascending order.
  void sort(const std::vector<SortKey>& keys);
  // Rows of the primary and filter buffers for which `condition` holds go to
  // the primary buffer, in their order, the others to the filter buffer; no
  // condition brings every row back.
  void apply_filter(const Expression* condition);
  void clear();

 private:
  std::vector<Value> key_values(const SortKey& key) const;

  const CompiledObject& object_;
};

}  // namespace rt::dw
