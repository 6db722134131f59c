/*
 * Keeps a row's status, flags and originals in step as it is edited and saved. set() copies the
 * values as read before it first changes a stored row, then stores and marks; load() changes a
 * value without marking it, and mark_saved() drops originals and flags together.
 */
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

Row::Row(std::vector<Value> values, RowStatus status) : current_(std::move(values)), status_(status) {}

Row::Row(const Row& other)
    : selected(other.selected),
      current_(other.current_),
      flags_(other.flags_),
      edits_(other.edits_ ? std::make_unique<Edits>(*other.edits_) : nullptr),
      status_(other.status_) {}

Row& Row::operator=(const Row& other) {
  if (this != &other) *this = Row(other);
  return *this;
}

Row::Edits& Row::edits() {
  if (!edits_) edits_ = std::make_unique<Edits>();
  return *edits_;
}

// A new row was never read, so it has no originals to keep.
void Row::keep_originals() {
  bool stored = status_ == RowStatus::not_modified || status_ == RowStatus::data_modified;
  // Filled once: a second change must not replace the values as read with edited ones.
  if (stored && (!edits_ || edits_->original.empty())) edits().original = current_;
}

void Row::mark(size_t col) {
  if (col < kInlineFlags) {
    flags_ |= uint64_t{1} << col;
    return;
  }
  auto& more = edits().more_flags;
  // In a row of 80 columns this makes 16 flags, and column 70 is number 6.
  if (more.empty()) more.assign(current_.size() - kInlineFlags, false);
  more[col - kInlineFlags] = true;
}

void Row::set(size_t col, Value v) {
  keep_originals();
  current_[col] = std::move(v);
  mark(col);
  if (status_ == RowStatus::new_row) status_ = RowStatus::new_modified;
  if (status_ == RowStatus::not_modified) status_ = RowStatus::data_modified;
}

void Row::load(size_t col, Value v) {
  // Originals, if kept, take the value too, so the column does not seem to differ from what was
  // read.
  if (edits_ && !edits_->original.empty()) edits_->original[col] = v;
  current_[col] = std::move(v);
}

void Row::mark_saved() {
  edits_.reset();
  flags_ = 0;
  // A new row without values is not inserted by an update, so it stays new.
  if (status_ != RowStatus::new_row) status_ = RowStatus::not_modified;
}

}  // namespace rt::dw
