/*
 * Plans an update in one pass over the deleted rows and two over the primary and filter buffers,
 * so that UPDATEs precede INSERTs. A row is chosen by its status, the columns it writes are
 * gathered, and the StatementShape for that set is found in Building or made once. Statements
 * point at shapes the plan owns and at rows the buffers own: the plan may be moved, the rows may
 * not.
 */
#include "runtime/dw/update_planner.h"

namespace rt::dw {

namespace {

std::string joined(const std::vector<std::string>& parts, const char* separator) {
  std::string out;
  for (const auto& p : parts) out += (out.empty() ? "" : separator) + p;
  return out;
}

bool is_new(const Row& row) { return row.status() == RowStatus::new_row || row.status() == RowStatus::new_modified; }

}  // namespace

// Identity columns never enter updatable_, so no SET or INSERT list names them. has_initial_ runs
// parallel to updatable_: entry i belongs to column updatable_[i], not to column i.
UpdatePlanner::UpdatePlanner(const CompiledObject& object) : object_(object), table_(object.def().update_table) {
  const auto& columns = object.def().columns;
  for (size_t i = 0; i < columns.size(); ++i) {
    if (columns[i].key) keys_.push_back(static_cast<int>(i));
    if (!columns[i].updatable || columns[i].identity) continue;
    updatable_.push_back(static_cast<int>(i));
    has_initial_.push_back(!columns[i].initial.empty());
  }
  // The masks need every column number below 64, as a wider shift would be undefined; for a larger
  // object they stay zero and column lists are compared instead.
  inline_flags_ = columns.size() <= Row::kInlineFlags;
  for (size_t i = 0; inline_flags_ && i < updatable_.size(); ++i) {
    updatable_bits_ |= uint64_t{1} << updatable_[i];
    if (has_initial_[i]) initial_bits_ |= uint64_t{1} << updatable_[i];
  }
}

// The rows of the primary buffer, then those of the filter buffer, each with its number there.
template <typename F>
void UpdatePlanner::each_row(RowBuffers& buffers, F&& f) {
  for (size_t i = 0; i < buffers.primary.size(); ++i)
    f(buffers.primary[i], static_cast<long>(i) + 1, DwBuffer::primary);
  for (size_t i = 0; i < buffers.filtered.size(); ++i)
    f(buffers.filtered[i], static_cast<long>(i) + 1, DwBuffer::filter);
}

UpdatePlan UpdatePlanner::plan(RowBuffers& buffers) const {
  Building b;
  b.plan.statements.reserve(buffers.deleted.size() + buffers.primary.size() + buffers.filtered.size());
  for (size_t i = 0; i < buffers.deleted.size(); ++i) add_delete(buffers.deleted[i], static_cast<long>(i) + 1, b);
  each_row(buffers, [&](Row& row, long number, DwBuffer buffer) { add_update(row, number, buffer, b); });
  each_row(buffers, [&](Row& row, long number, DwBuffer buffer) { add_insert(row, number, buffer, b); });
  // A member is not moved on return by itself. The shapes keep their addresses, because the vector
  // holds pointers to them.
  return std::move(b.plan);
}

const StatementShape* UpdatePlanner::Building::keep(ShapePtr shape) {
  plan.shapes.push_back(shape);
  return shape.get();
}

void UpdatePlanner::add_delete(Row& row, long number, Building& b) const {
  if (is_new(row)) return;
  if (!b.del) b.del = b.keep(delete_shape());
  b.plan.statements.push_back({PlannedStatement::del, b.del, &row, number, DwBuffer::del});
}

void UpdatePlanner::add_update(Row& row, long number, DwBuffer buffer, Building& b) const {
  if (row.status() != RowStatus::data_modified) return;
  b.columns.clear();
  for (int c : updatable_) {
    if (row.modified(c)) b.columns.push_back(c);
  }
  if (b.columns.empty()) return;  // only display columns changed
  // The reference is into the map, so filling in `shape` also records it for the next row with
  // these columns.
  const StatementShape*& shape = b.upd[b.columns];
  if (!shape) shape = b.keep(update_shape(b.columns));
  b.plan.statements.push_back({PlannedStatement::upd, shape, &row, number, buffer});
}

void UpdatePlanner::add_insert(Row& row, long number, DwBuffer buffer, Building& b) const {
  if (row.status() != RowStatus::new_modified) return;
  // Whichever way this goes, last_insert is afterwards the entry for this row's columns, which the
  // next line relies on.
  if (!writes_as_last_insert(row, b)) take_insert_shape(row, b);
  b.plan.statements.push_back({PlannedStatement::ins, b.last_insert->second, &row, number, buffer});
}

bool UpdatePlanner::writes_as_last_insert(const Row& row, Building& b) const {
  if (!b.last_insert) return false;
  if (inline_flags_) return insert_bits(row) == b.last_insert_bits;
  // Both lists are in column order, so equal sets of columns give equal lists.
  insert_columns(row, b.columns);
  return b.columns == b.last_insert->first;
}

void UpdatePlanner::take_insert_shape(const Row& row, Building& b) const {
  insert_columns(row, b.columns);
  // try_emplace hands back the entry already there or a new one holding null, and null means the
  // shape is still to be made.
  auto& entry = *b.ins.try_emplace(b.columns).first;
  if (!entry.second) entry.second = b.keep(insert_shape(b.columns));
  b.last_insert = &entry;
  b.last_insert_bits = inline_flags_ ? insert_bits(row) : 0;
}

// The updatable columns a new row writes: those set and those with an initial value.
void UpdatePlanner::insert_columns(const Row& row, std::vector<int>& columns) const {
  columns.clear();
  for (size_t i = 0; i < updatable_.size(); ++i) {
    if (row.modified(updatable_[i]) || has_initial_[i]) columns.push_back(updatable_[i]);
  }
}

// The same columns as bits, for an object whose flags are all inline.
uint64_t UpdatePlanner::insert_bits(const Row& row) const {
  // With updatable columns 0, 2 and 3, an initial value on 3 and flags on 1 and 2: 0110 & 1101 is
  // 0100, and | 1000 gives 1100, columns 2 and 3.
  return (row.inline_flags() & updatable_bits_) | initial_bits_;
}

void UpdatePlanner::add_where_key(StatementShape& shape) const {
  std::vector<std::string> terms;
  for (int k : keys_) {
    terms.push_back(object_.rules(k).db_column + " = ?");
    // Bound as read, so that a row whose key was edited is still found under its old key.
    shape.binds.push_back({k, true});
  }
  shape.sql += " WHERE " + joined(terms, " AND ");
}

// The row must still hold what was read in every column being changed, so
// that a row another user changed (or deleted) since matches nothing and the
// update fails instead of overwriting that user's change. Null-safe, and in
// a form every backend's SQL takes.
void UpdatePlanner::add_where_unchanged(StatementShape& shape, const std::vector<int>& sets) const {
  for (int c : sets) {
    if (object_.def().columns[c].key) continue;  // the key is matched as read already
    const std::string& column = object_.rules(c).db_column;
    // Two placeholders for one column need two binds. In SQL `= ?` is not true when both sides are
    // null, which the second half covers.
    shape.sql += " AND ( " + column + " = ? OR ( " + column + " IS NULL AND ? IS NULL ) )";
    shape.binds.push_back({c, true});
    shape.binds.push_back({c, true});
  }
}

// Records positions in `binds`, not column numbers, so it runs after the binds are in place.
void UpdatePlanner::add_checked(StatementShape& shape) const {
  for (size_t i = 0; i < shape.binds.size(); ++i) {
    const Column& column = object_.def().columns[shape.binds[i].column];
    bool may_misfit = column.type == Type::Decimal || column.width > 0;
    if (may_misfit && !shape.binds[i].original) shape.checked.push_back(i);
  }
}

UpdatePlanner::ShapePtr UpdatePlanner::delete_shape() const {
  auto shape = std::make_shared<StatementShape>();
  shape->sql = "DELETE FROM " + table_;
  add_where_key(*shape);
  return shape;
}

// Binds must follow the question marks from left to right. Setting columns 2 and 3 with key 0
// binds 2, 3 as they are now, then 0, 2, 2, 3, 3 as read, seven in all.
UpdatePlanner::ShapePtr UpdatePlanner::update_shape(const std::vector<int>& sets) const {
  auto shape = std::make_shared<StatementShape>();
  std::vector<std::string> terms;
  for (int c : sets) {
    terms.push_back(object_.rules(c).db_column + " = ?");
    shape->binds.push_back({c, false});
  }
  shape->sql = "UPDATE " + table_ + " SET " + joined(terms, ", ");
  add_where_key(*shape);
  add_where_unchanged(*shape, sets);
  add_checked(*shape);
  return shape;
}

UpdatePlanner::ShapePtr UpdatePlanner::insert_shape(const std::vector<int>& written) const {
  auto shape = std::make_shared<StatementShape>();
  std::vector<std::string> names, marks;
  for (int c : written) {
    names.push_back(object_.rules(c).db_column);
    marks.push_back("?");
    shape->binds.push_back({c, false});
  }
  // A new row may have had only columns set that are not updatable; it is still inserted, but has
  // no column to name.
  shape->sql = names.empty()
                   ? "INSERT INTO " + table_ + " DEFAULT VALUES"
                   : "INSERT INTO " + table_ + " (" + joined(names, ", ") + ") VALUES (" + joined(marks, ", ") + ")";
  shape->identity_column = identity_column(written);
  add_checked(*shape);
  return shape;
}

// The identity column, or else the one key column the insert left to the database.
int UpdatePlanner::identity_column(const std::vector<int>& written) const {
  const auto& columns = object_.def().columns;
  for (size_t i = 0; i < columns.size(); ++i) {
    if (columns[i].identity) return static_cast<int>(i);
  }
  // With key 0 alone, writing columns 1 and 2 gives 0, while writing 0 and 1 gives -1. With
  // several keys it is not clear which one to fill, so none is.
  if (keys_.size() != 1) return -1;
  for (int c : written) {
    if (c == keys_[0]) return -1;
  }
  return keys_[0];
}

}  // namespace rt::dw
