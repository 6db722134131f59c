// The rows of one buffer as an expression reads them: column values as held,
// computed fields evaluated on demand from the object's parsed expressions.
// A view borrows the rows and the object; it lives only while they do.
#pragma once

#include <vector>

#include "runtime/dw/compiled_object.h"
#include "runtime/dw/expression.h"
#include "runtime/dw/row.h"

namespace rt::dw {

class BufferView : public RowSource {
 public:
  BufferView(const std::vector<Row>& rows, const CompiledObject& object) : rows_(rows), object_(object) {}

  long row_count() const override { return static_cast<long>(rows_.size()); }
  const Value& column_value(long row, int column) const override { return rows_[row - 1].get(column); }
  // A computed field that reads itself through others gives null instead of recursing forever.
  Value computed_value(long row, int computed) const override;

 private:
  const std::vector<Row>& rows_;
  const CompiledObject& object_;
  mutable int depth_ = 0;
};

}  // namespace rt::dw
