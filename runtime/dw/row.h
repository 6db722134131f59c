// One row of a DataWindow buffer: its status, the values it was read with, its
// current values and a modified flag per column. Every status change is a
// named method, so the update planner can trust what a status says. The row
// owns its values; the buffers of the DataWindow own the rows.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/value/value.h"

namespace rt::dw {

enum class RowStatus : uint8_t { new_row, new_modified, data_modified, not_modified };
const char* status_name(RowStatus s);

class Row {
 public:
  // A retrieved row (not_modified) or an inserted one (new_row) with its initial values.
  explicit Row(std::vector<Value> values, RowStatus status);
  Row(Row&&) noexcept = default;
  Row& operator=(Row&&) noexcept = default;
  Row(const Row& other);
  Row& operator=(const Row& other);

  RowStatus status() const { return status_; }
  size_t size() const { return current_.size(); }
  const Value& get(size_t col) const { return current_[col]; }
  const Value& original(size_t col) const {
    return edits_ && !edits_->original.empty() ? edits_->original[col] : current_[col];
  }
  // The modified flags of the first kInlineFlags columns, a bit each.
  static constexpr size_t kInlineFlags = 64;
  uint64_t inline_flags() const { return flags_; }
  bool modified(size_t col) const {
    if (col < kInlineFlags) return (flags_ >> col) & 1;
    return edits_ && col - kInlineFlags < edits_->more_flags.size() && edits_->more_flags[col - kInlineFlags];
  }

  // Starts loading the current values into the cache, a line at a time
  // (inlined as Value::prefetch is).
  [[gnu::always_inline]] void prefetch() const {
    constexpr size_t kLine = 64;  // the bytes of a cache line
    const char* end = reinterpret_cast<const char*>(current_.data() + current_.size());
    for (const char* at = reinterpret_cast<const char*>(current_.data()); at < end; at += kLine) __builtin_prefetch(at);
  }

  void set(size_t col, Value v);   // marks the item and the row modified
  void load(size_t col, Value v);  // sets without marking (identity back)
  void mark_saved();               // after a successful update
  bool selected = false;

 private:
  // What a change keeps beside the row: the values as read, and the modified
  // flags past the first 64 columns.
  struct Edits {
    std::vector<Value> original;
    std::vector<bool> more_flags;
  };

  Edits& edits();
  void keep_originals();
  void mark(size_t col);

  // Most retrieved rows are never edited, so a row holds its current values
  // and its first 64 modified flags, and keeps its originals from the first
  // change on (a new row has none). Without originals a row's values are as read.
  std::vector<Value> current_;
  uint64_t flags_ = 0;
  std::unique_ptr<Edits> edits_;
  RowStatus status_;
};

}  // namespace rt::dw
