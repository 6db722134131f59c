#include "runtime/dw/row_buffers.h"

#include <algorithm>
#include <numeric>

#include "runtime/dw/value_rules.h"

namespace rt::dw {

// One key's value for every row, side by side: the sort then reads compact
// arrays instead of chasing each row's values.
std::vector<Value> RowBuffers::key_values(const SortKey& key) const {
  std::vector<Value> values;
  values.reserve(primary.size());
  BufferView rows = view();
  for (long r = 1; r <= rows.row_count(); ++r) {
    values.push_back(key.ref.kind == NameRef::computed ? rows.computed_value(r, key.ref.index)
                                                       : primary[r - 1].get(key.ref.index));
  }
  return values;
}

void RowBuffers::sort(const std::vector<SortKey>& keys) {
  if (keys.empty() || primary.size() < 2) return;
  std::vector<std::vector<Value>> values;
  for (const SortKey& key : keys) values.push_back(key_values(key));
  std::vector<size_t> order(primary.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    for (size_t k = 0; k < keys.size(); ++k) {
      int c = compare_values(values[k][a], values[k][b]);
      if (c != 0) return keys[k].descending ? c > 0 : c < 0;
    }
    return false;
  });
  std::vector<Row> sorted;
  sorted.reserve(primary.size());
  for (size_t i : order) sorted.push_back(std::move(primary[i]));
  primary.swap(sorted);
}

void RowBuffers::apply_filter(const Expression* condition) {
  std::vector<Row> all = std::move(primary);
  all.reserve(all.size() + filtered.size());
  std::move(filtered.begin(), filtered.end(), std::back_inserter(all));
  primary.clear();
  filtered.clear();
  // Every row is judged before any moves, so a condition reading other rows sees them all.
  std::vector<bool> keep(all.size(), true);
  if (condition) {
    BufferView rows(all, object_);
    for (size_t i = 0; i < all.size(); ++i) keep[i] = is_true(condition->evaluate(rows, static_cast<long>(i) + 1));
  }
  for (size_t i = 0; i < all.size(); ++i) (keep[i] ? primary : filtered).push_back(std::move(all[i]));
}

void RowBuffers::clear() {
  primary.clear();
  filtered.clear();
  deleted.clear();
}

}  // namespace rt::dw
