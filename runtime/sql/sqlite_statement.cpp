#include "runtime/sql/sqlite_statement.h"

#include <sqlite3.h>

#include "runtime/sql/sqlite_backend.h"
#include "runtime/sql/sqlite_values.h"

namespace rt::sql {

SqliteStatement::SqliteStatement(SqliteBackend& backend, sqlite3_stmt* stmt)
    : backend_(backend), stmt_(stmt), texts_(sqlite3_bind_parameter_count(stmt)) {}

SqliteStatement::~SqliteStatement() { sqlite3_finalize(stmt_); }

bool SqliteStatement::bind(int index, const Value& v) { return bound(bind_copied(index, v)); }

// A kept text is read where it is, without a copy into the parameter's buffer.
bool SqliteStatement::bind_kept(int index, const Value& v) {
  if (v.is_null() || v.type() != Type::String) return bound(bind_copied(index, v));
  const std::string& text = v.as_string();
  return bound(sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC));
}

// Inline, as every bound value passes here.
inline int SqliteStatement::bind_copied(int index, const Value& v) {
  bool known = index >= 1 && index <= static_cast<int>(texts_.size());
  // An index out of range gets SQLite's own error for it.
  return known ? bind_value(stmt_, index, v, texts_[index - 1]) : sqlite3_bind_null(stmt_, index);
}

inline bool SqliteStatement::bound(int rc) {
  if (rc == SQLITE_OK) return true;
  backend_.record_error();
  return false;
}

StepResult SqliteStatement::step() {
  switch (sqlite3_step(stmt_)) {
    case SQLITE_ROW:
      return StepResult::Row;
    case SQLITE_DONE:
      return StepResult::Done;
    default:
      backend_.record_error();
      return StepResult::Error;
  }
}

// The outcome of the last step was reported by step(); the caller binds every
// parameter again before the next run.
bool SqliteStatement::reset() {
  sqlite3_reset(stmt_);
  return true;
}

int SqliteStatement::column_count() const { return sqlite3_column_count(stmt_); }

int SqliteStatement::parameter_count() const { return sqlite3_bind_parameter_count(stmt_); }

// A text read as a string comes from the column's pool: the lines of a result
// share the texts they repeat.
Value SqliteStatement::column(int index, Type as) const {
  sqlite3_value* value = sqlite3_column_value(stmt_, index);
  if (as != Type::String || sqlite3_value_type(value) != SQLITE_TEXT) {
    return read_column(stmt_, index, as);
  }
  if (read_texts_.size() <= static_cast<size_t>(index)) read_texts_.resize(sqlite3_column_count(stmt_));
  auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
  return read_texts_[index].value_of(std::string_view(text, sqlite3_value_bytes(value)));
}

Value SqliteStatement::column_natural(int index) const { return read_natural(stmt_, index); }

std::string SqliteStatement::column_name(int index) const {
  const char* name = sqlite3_column_name(stmt_, index);
  return name ? name : "";
}

}  // namespace rt::sql
