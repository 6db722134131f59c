// The DataWindow control's object, rows and items. Editing, display and the
// database operations live in datawindow_edit.cpp, datawindow_display.cpp and
// datawindow_database.cpp.
#include "runtime/dw/datawindow.h"

#include "runtime/call_failed.h"
#include "runtime/dw/datawindow_impl.h"
#include "runtime/dw/value_rules.h"

namespace rt::dw {

namespace {

// A row in any other status, such as one inserted and not yet touched, is not counted.
long count_changed(const std::vector<Row>& rows) {
  long n = 0;
  for (const auto& r : rows) n += r.status() == RowStatus::new_modified || r.status() == RowStatus::data_modified;
  return n;
}

// A value that cannot be converted reads as a null of the wanted type, so the typed getters do not
// fail on it.
Value as_type(Type t, const Value& v) {
  auto converted = convert_to(t, v);
  return converted ? *converted : Value::null(t);
}

}  // namespace

DataWindow::DataWindow() = default;
DataWindow::DataWindow(const Definition& def) { set_dataobject(def); }
DataWindow::~DataWindow() = default;

void DataWindow::set_dataobject(const Definition& def) {
  // A definition that does not compile throws before the assignment, so the control keeps its
  // previous object, rows and settings. The transaction and the notifier are left in place either
  // way.
  impl_ = std::make_unique<Impl>(def);
  def_ = &def;
  readonly_ = false;
  current_row_ = 0;
  current_column_ = -1;
  show_current_value();
}

const Definition& DataWindow::definition() const { return impl().object.def(); }

DataWindow::Impl& DataWindow::impl() const {
  if (!impl_) throw CallFailed("the DataWindow has no object");
  return *impl_;
}

int DataWindow::column_or_fail(std::string_view name) const {
  int c = impl().object.column_index(name);
  if (c < 0) throw CallFailed(definition().name + " has no column " + std::string(name));
  return c;
}

// Row numbers are 1-based and cover the primary buffer alone. The reference points into a vector,
// so inserting or deleting rows can invalidate it.
Row& DataWindow::row_or_fail(long row) const {
  auto& rows = impl().buffers.primary;
  if (row < 1 || row > static_cast<long>(rows.size())) {
    throw CallFailed(definition().name + ": row " + std::to_string(row) + " is out of range");
  }
  return rows[row - 1];
}

long DataWindow::settransobject(sql::Transaction& tx) {
  tx_ = &tx;
  if (impl_) impl_->children.clear();  // children retrieve through the new transaction
  return 1;
}

long DataWindow::rowcount() const { return static_cast<long>(impl().buffers.primary.size()); }
long DataWindow::deletedcount() const { return static_cast<long>(impl().buffers.deleted.size()); }
long DataWindow::filteredcount() const { return static_cast<long>(impl().buffers.filtered.size()); }

long DataWindow::modifiedcount() const {
  return count_changed(impl().buffers.primary) + count_changed(impl().buffers.filtered);
}

long DataWindow::insertrow(long row) {
  auto& rows = impl().buffers.primary;
  long n = static_cast<long>(rows.size());
  if (row < 0 || row > n) return -1;
  // With three rows, insertrow(2) inserts at offset 1 and returns 2, while insertrow(0) inserts at
  // offset 3 and returns 4.
  long at = row == 0 ? n : row - 1;
  rows.insert(rows.begin() + at, Row(impl().object.initial_values(), RowStatus::new_row));
  // The current row moves down with its data when the new row lands at or above it; the new row
  // does not become current.
  if (row != 0 && current_row_ >= row) ++current_row_;
  return at + 1;
}

long DataWindow::deleterow(long row) {
  if (row == 0) row = current_row_;
  auto& buffers = impl().buffers;
  if (row < 1 || row > rowcount()) return -1;
  auto it = buffers.primary.begin() + (row - 1);
  bool was_current = row == current_row_;
  // A row that was inserted here and not yet saved has nothing to delete in the database, so it is
  // dropped without entering the delete buffer.
  bool stored = it->status() == RowStatus::not_modified || it->status() == RowStatus::data_modified;
  it->selected = false;
  if (stored) buffers.deleted.push_back(std::move(*it));
  buffers.primary.erase(it);
  // Deleting row 1 while row 3 is current makes 2 current. Deleting the current row keeps its
  // number, which now means the row after it, unless it was the last: then the number drops by
  // one, to 0 when no row is left.
  if (current_row_ > row || current_row_ > rowcount()) --current_row_;
  if (was_current) show_current_value();
  return 1;
}

Value DataWindow::item(long row, std::string_view column) const {
  Impl& m = impl();
  if (int c = m.object.column_index(column); c >= 0) return row_or_fail(row).get(c);
  int k = m.object.computed_index(column);
  if (k < 0) throw CallFailed(definition().name + " has no column " + std::string(column));
  // Called for its range check alone: the view indexes the rows without checking.
  row_or_fail(row);
  return m.buffers.view().computed_value(row, k);
}

Value DataWindow::getitem(long row, std::string_view column) const { return item(row, column); }
Value DataWindow::getitemstring(long row, std::string_view column) const {
  return as_type(Type::String, item(row, column));
}
Value DataWindow::getitemdecimal(long row, std::string_view column) const {
  return as_type(Type::Decimal, item(row, column));
}
Value DataWindow::getitemnumber(long row, std::string_view column) const {
  return as_type(Type::Decimal, item(row, column));
}
Value DataWindow::getitemdecimal(long row, std::string_view column, DwBuffer buffer) const {
  if (buffer == DwBuffer::primary) return getitemdecimal(row, column);
  const auto& rows = buffer == DwBuffer::del ? impl().buffers.deleted : impl().buffers.filtered;
  // The filter and delete buffers are read by column only; a computed field's name fails here,
  // though it works for the primary buffer.
  int c = column_or_fail(column);
  if (row < 1 || row > static_cast<long>(rows.size())) {
    throw CallFailed(definition().name + ": row " + std::to_string(row) + " is out of range in its buffer");
  }
  return as_type(Type::Decimal, rows[row - 1].get(c));
}
Value DataWindow::getitemdatetime(long row, std::string_view column) const {
  return as_type(Type::DateTime, item(row, column));
}

// An unknown column throws, while a bad row or an unconvertible value gives -1 and leaves the cell
// untouched.
long DataWindow::setitem(long row, std::string_view column, const Value& v) {
  int c = column_or_fail(column);
  if (row < 1 || row > rowcount()) return -1;
  const Column& col = definition().columns[c];
  auto converted = convert_to(col.type, v, decimal_places(col));
  if (!converted) return -1;
  row_or_fail(row).set(c, std::move(*converted));
  // The open edit follows the new value only when nothing is pending, so text being typed is not
  // overwritten.
  if (row == current_row_ && c == current_column_ && !edit_pending_) show_cell_text();
  return 1;
}

long DataWindow::selectrow(long row, bool on) {
  auto& rows = impl().buffers.primary;
  if (row == 0) {
    for (auto& r : rows) r.selected = on;
    return 1;
  }
  if (row < 0 || row > rowcount()) return -1;
  rows[row - 1].selected = on;
  return 1;
}

long DataWindow::getselectedrow(long after) const {
  const auto& rows = impl().buffers.primary;
  // Passing the last result back walks the selection: with rows 2 and 5 selected, 0 gives 2, 2
  // gives 5 and 5 gives 0. A negative start counts as 0.
  for (long r = std::max(after, 0L) + 1; r <= static_cast<long>(rows.size()); ++r) {
    if (rows[r - 1].selected) return r;
  }
  return 0;
}

bool DataWindow::isselected(long row) const { return row >= 1 && row <= rowcount() && row_or_fail(row).selected; }

long DataWindow::settaborder(std::string_view column, int tab) {
  int c = column_or_fail(column);
  int previous = impl().tab[c];
  impl().tab[c] = tab;
  return previous;
}

int DataWindow::gettaborder(std::string_view column) const { return impl().tab[column_or_fail(column)]; }

// For a single column the answer is modified or not modified; the new-row statuses appear only
// when no column is named.
RowStatus DataWindow::getitemstatus(long row, std::string_view column) const {
  const Row& r = row_or_fail(row);
  if (column.empty()) return r.status();
  return r.modified(column_or_fail(column)) ? RowStatus::data_modified : RowStatus::not_modified;
}

// Stores the keys without moving a row; they take effect at the next sort(), filter() or
// retrieve(). A bad key leaves the previous order in force.
long DataWindow::setsort(std::vector<std::string> keys) {
  auto parsed = impl().object.parse_sort(keys);
  if (!parsed) return -1;
  impl().sort = std::move(*parsed);
  return 1;
}

long DataWindow::sort() {
  impl().buffers.sort(impl().sort);
  // The current row number is kept and may now mean another row, so the edit is loaded afresh,
  // which ends a pending one.
  show_current_value();
  return 1;
}

long DataWindow::setfilter(const std::string& condition) {
  Impl& m = impl();
  if (condition.empty()) {
    m.filter.reset();
    return 1;
  }
  // Parsed directly because the object's own parse() would throw; here a bad condition gives -1
  // and the previous filter stays. Rows move when filter() runs.
  auto parsed = Expression::parse(condition, [&m](std::string_view n) { return m.object.resolve(n); });
  if (!parsed) return -1;
  m.filter = std::move(*parsed);
  return 1;
}

long DataWindow::filter() {
  Impl& m = impl();
  m.buffers.apply_filter(m.filter ? &*m.filter : nullptr);
  m.buffers.sort(m.sort);
  // If row 5 was current and three rows remain, row 3 becomes current; with none left it is 0.
  current_row_ = std::min(current_row_, rowcount());
  show_current_value();
  return 1;
}

DataWindow* DataWindow::child(std::string_view column) {
  int c = column_or_fail(column);
  const Column& col = definition().columns[c];
  if (col.edit.kind != EditKind::dddw) throw CallFailed("column " + col.name + " has no drop-down DataWindow");
  return impl().children.get(c, col, tx_);
}

long DataWindow::set_child_filter(std::string_view column, const std::string& condition) {
  DataWindow* list = child(column);
  if (!list) throw CallFailed("column " + std::string(column) + " has a drop-down without a list");
  // The condition is recorded only once the list has accepted it, so after -1 child_filter() still
  // reports the earlier one.
  if (list->setfilter(condition) != 1) return -1;
  impl().children.set_narrowing(column_or_fail(column), condition);
  return list->filter();
}

std::optional<std::string> DataWindow::child_filter(std::string_view column) const {
  return impl().children.narrowing(column_or_fail(column));
}

UpdatePlan DataWindow::plan() const { return impl().planner.plan(impl().buffers); }

// Without an object these two lookups answer -1, where column_or_fail() would throw.
int DataWindow::column_index(std::string_view name) const { return impl_ ? impl_->object.column_index(name) : -1; }
int DataWindow::computed_index(std::string_view name) const { return impl_ ? impl_->object.computed_index(name) : -1; }
const Row& DataWindow::row_at(long row) const { return row_or_fail(row); }

// With no notifier installed an event counts as answered with 0.
long DataWindow::raise(Event e, const EventArgs& a) const { return notify_ ? notify_(e, a) : 0; }

}  // namespace rt::dw
