// One row of a DataWindow buffer: its status, the values it was read with, its
// current values and a modified flag per column. Every status change is a
// named method, so the update planner can trust what a status says. The row
// owns its values; the buffers of the DataWindow own the rows.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "runtime/value/value.h"

namespace rt::dw {

enum class RowStatus { new_row, new_modified, data_modified, not_modified };
const char* status_name(RowStatus s);

class Row {
 public:
  // A retrieved row (not_modified) or an inserted one (new_row) with its initial values.
  explicit Row(std::vector<Value> values, RowStatus status);

  RowStatus status() const { return status_; }
  size_t size() const { return current_.size(); }
  const Value& get(size_t col) const { return current_[col]; }
  const Value& original(size_t col) const { return original_.empty() ? current_[col] : original_[col]; }
  bool modified(size_t col) const {
    if (col < kInlineFlags) return (flags_ >> col) & 1;
    return col - kInlineFlags < more_flags_.size() && more_flags_[col - kInlineFlags];
  }

  void set(size_t col, Value v);   // marks the item and the row modified
  void load(size_t col, Value v);  // sets without marking (identity back)
  void mark_saved();               // after a successful update
  bool selected = false;

 private:
  void keep_originals();
  void mark(size_t col);

  static constexpr size_t kInlineFlags = 64;

  RowStatus status_;
  // Originals are made on the first change only: most retrieved rows are
  // never edited, and retrieve speed matters. Without originals a row's
  // values are as read.
  std::vector<Value> original_, current_;
  // The modified flags of the first 64 columns live in the row itself, so an
  // update reads them along with the row; wider objects keep the rest beside.
  uint64_t flags_ = 0;
  std::vector<bool> more_flags_;
};

}  // namespace rt::dw
