#include "runtime/dw/row.h"

namespace rt::dw {

const char* status_name(RowStatus s) {
  switch (s) {
    case RowStatus::new_row:
      return "new";
    case RowStatus::new_modified:
      return "newmodified";
    case RowStatus::data_modified:
      return "datamodified";
    case RowStatus::not_modified:
      return "notmodified";
  }
  return "?";
}

Row::Row(std::vector<Value> values, RowStatus status) : status_(status), current_(std::move(values)) {}

// A new row was never read, so it has no originals to keep.
void Row::keep_originals() {
  bool stored = status_ == RowStatus::not_modified || status_ == RowStatus::data_modified;
  if (stored && original_.empty()) original_ = current_;
}

void Row::mark(size_t col) {
  if (col < kInlineFlags) {
    flags_ |= uint64_t{1} << col;
    return;
  }
  if (more_flags_.empty()) more_flags_.assign(current_.size() - kInlineFlags, false);
  more_flags_[col - kInlineFlags] = true;
}

void Row::set(size_t col, Value v) {
  keep_originals();
  current_[col] = std::move(v);
  mark(col);
  if (status_ == RowStatus::new_row) status_ = RowStatus::new_modified;
  if (status_ == RowStatus::not_modified) status_ = RowStatus::data_modified;
}

void Row::load(size_t col, Value v) {
  if (!original_.empty()) original_[col] = v;
  current_[col] = std::move(v);
}

void Row::mark_saved() {
  original_.clear();
  flags_ = 0;
  more_flags_.clear();
  if (status_ != RowStatus::new_row) status_ = RowStatus::not_modified;
}

}  // namespace rt::dw
