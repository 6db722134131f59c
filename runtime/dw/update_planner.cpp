#include "runtime/dw/update_planner.h"

namespace rt::dw {

namespace {

std::string joined(const std::vector<std::string>& parts, const char* separator) {
  std::string out;
  for (const auto& p : parts) out += (out.empty() ? "" : separator) + p;
  return out;
}

}  // namespace

UpdatePlanner::UpdatePlanner(const CompiledObject& object) : object_(object), table_(object.def().update_table) {
  const auto& columns = object.def().columns;
  for (size_t i = 0; i < columns.size(); ++i) {
    if (columns[i].key) keys_.push_back(static_cast<int>(i));
    if (columns[i].updatable && !columns[i].identity) updatable_.push_back(static_cast<int>(i));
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
  UpdatePlan plan;
  InsertTexts texts;
  for (size_t i = 0; i < buffers.deleted.size(); ++i) add_delete(buffers.deleted[i], static_cast<long>(i) + 1, plan);
  each_row(buffers, [&](Row& row, long number, DwBuffer buffer) { add_update(row, number, buffer, plan); });
  each_row(buffers, [&](Row& row, long number, DwBuffer buffer) { add_insert(row, number, buffer, texts, plan); });
  return plan;
}

std::string UpdatePlanner::where_key(const Row& row, std::vector<Value>& binds) const {
  std::vector<std::string> terms;
  for (int k : keys_) {
    terms.push_back(object_.rules(k).db_column + " = ?");
    binds.push_back(row.original(k));
  }
  return " WHERE " + joined(terms, " AND ");
}

void UpdatePlanner::add_delete(Row& row, long number, UpdatePlan& plan) const {
  if (row.status() == RowStatus::new_row || row.status() == RowStatus::new_modified) return;
  PlannedStatement s{PlannedStatement::del, "DELETE FROM " + table_, {}, &row, number, DwBuffer::del};
  s.sql += where_key(row, s.binds);
  plan.statements.push_back(std::move(s));
}

void UpdatePlanner::add_update(Row& row, long number, DwBuffer buffer, UpdatePlan& plan) const {
  if (row.status() != RowStatus::data_modified) return;
  PlannedStatement s{PlannedStatement::upd, "", {}, &row, number, buffer};
  std::vector<std::string> sets;
  for (int c : updatable_) {
    if (!row.modified(c)) continue;
    sets.push_back(object_.rules(c).db_column + " = ?");
    s.binds.push_back(row.get(c));
  }
  if (sets.empty()) return;  // only display columns changed
  s.sql = "UPDATE " + table_ + " SET " + joined(sets, ", ") + where_key(row, s.binds);
  plan.statements.push_back(std::move(s));
}

void UpdatePlanner::add_insert(Row& row, long number, DwBuffer buffer, InsertTexts& texts, UpdatePlan& plan) const {
  if (row.status() != RowStatus::new_modified) return;
  std::vector<int> written;
  for (int c : updatable_) {
    if (row.modified(c) || !object_.def().columns[c].initial.empty()) written.push_back(c);
  }
  PlannedStatement s{PlannedStatement::ins, insert_text(written, texts), {}, &row, number, buffer};
  s.binds.reserve(written.size());
  for (int c : written) s.binds.push_back(row.get(c));
  s.identity_column = identity_column(written);
  plan.statements.push_back(std::move(s));
}

// Rows given the same columns share one statement text, built once per plan.
const std::string& UpdatePlanner::insert_text(const std::vector<int>& written, InsertTexts& texts) const {
  auto [it, added] = texts.try_emplace(written);
  if (!added) return it->second;
  std::vector<std::string> names, marks;
  for (int c : written) {
    names.push_back(object_.rules(c).db_column);
    marks.push_back("?");
  }
  it->second = names.empty()
                   ? "INSERT INTO " + table_ + " DEFAULT VALUES"
                   : "INSERT INTO " + table_ + " (" + joined(names, ", ") + ") VALUES (" + joined(marks, ", ") + ")";
  return it->second;
}

// The identity column, or else the one key column the insert left to the database.
int UpdatePlanner::identity_column(const std::vector<int>& written) const {
  const auto& columns = object_.def().columns;
  for (size_t i = 0; i < columns.size(); ++i) {
    if (columns[i].identity) return static_cast<int>(i);
  }
  if (keys_.size() != 1) return -1;
  for (int c : written) {
    if (c == keys_[0]) return -1;
  }
  return keys_[0];
}

}  // namespace rt::dw
