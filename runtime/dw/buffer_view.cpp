/*
 * Evaluates a computed column for one row, returning a typed null once 32 evaluations are nested,
 * which ends circular references.
 */
#include "runtime/dw/buffer_view.h"

namespace rt::dw {

namespace {
constexpr int kMaxDepth = 32;
}

Value BufferView::computed_value(long row, int computed) const {
  if (depth_ >= kMaxDepth) return Value::null(object_.def().computes[computed].type);
  ++depth_;
  Value v = object_.computed(computed).evaluate(*this, row);
  --depth_;
  return v;
}

}  // namespace rt::dw
