#include "runtime/sql/sqlite_catalogue.h"

#include <sqlite3.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "runtime/sql/sql_forms.h"

namespace rt::sql {
namespace {

using Row = std::vector<std::string>;

// The rows `sql` gives with `args` bound in order, each value as text ("" for
// null); nullopt when it fails.
std::optional<std::vector<Row>> rows_of(sqlite3* db, const std::string& sql, const std::vector<std::string>& args) {
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) return std::nullopt;
  for (size_t i = 0; i < args.size(); ++i) {
    sqlite3_bind_text(stmt, static_cast<int>(i + 1), args[i].c_str(), -1, SQLITE_TRANSIENT);
  }
  std::vector<Row> rows;
  int rc;
  while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    Row row;
    for (int c = 0; c < sqlite3_column_count(stmt); ++c) {
      auto* text = sqlite3_column_text(stmt, c);
      row.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
    }
    rows.push_back(std::move(row));
  }
  sqlite3_finalize(stmt);
  if (rc != SQLITE_DONE) return std::nullopt;
  return rows;
}

bool contains(const std::string& upper, std::string_view part) { return upper.find(part) != std::string::npos; }

// SQLite's rules, in their order, for the affinity a declared type gives.
Affinity affinity_of_type(std::string type) {
  for (char& c : type) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
  if (contains(type, "INT")) return Affinity::Integer;
  if (contains(type, "CHAR") || contains(type, "CLOB") || contains(type, "TEXT")) return Affinity::Text;
  if (type.empty() || contains(type, "BLOB")) return Affinity::Blob;
  if (contains(type, "REAL") || contains(type, "FLOA") || contains(type, "DOUB")) return Affinity::Real;
  return Affinity::Numeric;
}

struct Column {
  std::string name, type;
  bool key;
};

std::vector<Column> columns_of(sqlite3* db, const std::string& relation) {
  std::vector<Column> columns;
  auto rows = rows_of(db, "SELECT name, type, pk FROM pragma_table_info(?)", {relation});
  for (const Row& r : rows.value_or(std::vector<Row>{})) columns.push_back({r[0], r[1], r[2] != "0"});
  return columns;
}

// The table a view lists columns of, unrenamed and nothing more
// (`select a , b from t`): its rows are the table's rows.
std::optional<std::string> listed_table(sqlite3* db, const std::string& view, const std::string& column) {
  auto rows = rows_of(db, "SELECT sql FROM sqlite_schema WHERE type = 'view' AND name = ? COLLATE NOCASE", {view});
  if (!rows || rows->size() != 1) return std::nullopt;
  forms::Tokens tokens = tokenize((*rows)[0][0]);
  forms::Sigs s = forms::significant(tokens);
  size_t i = 0;
  while (i < s.size() && !forms::word_at(s, i, "select")) ++i;
  bool listed = false;
  for (++i; forms::name_at(s, i) && !forms::word_at(s, i, "from"); i += 2) {
    listed = listed || same_name(s[i].token->text, column);
    if (!forms::symbol_at(s, i + 1, ",")) {
      ++i;
      break;
    }
  }
  if (!listed || !forms::word_at(s, i, "from") || !forms::name_at(s, i + 1) || i + 2 != s.size()) return std::nullopt;
  return s[i + 1].token->text;
}

std::string key_of(sqlite3* db, const std::string& relation, int views_left = 4) {
  std::vector<Column> columns = columns_of(db, relation);
  std::optional<Column> key;
  for (const Column& c : columns) {
    if (!c.key) continue;
    if (key) return "";
    key = c;
  }
  if (key) {
    // A number's rows differ by value; values of other affinities that
    // differ may still compare equal with a number.
    Affinity a = affinity_of_type(key->type);
    return a == Affinity::Integer || a == Affinity::Numeric || a == Affinity::Real ? key->name : "";
  }
  for (const Column& c : columns) {
    auto table = views_left ? listed_table(db, relation, c.name) : std::nullopt;
    if (table && same_name(key_of(db, *table, views_left - 1), c.name)) return c.name;
  }
  return "";
}

bool has_rowids(sqlite3* db, const std::string& table) {
  auto rows = rows_of(db, "SELECT type, wr FROM pragma_table_list WHERE name = ? COLLATE NOCASE", {table});
  if (!rows || rows->size() != 1 || (*rows)[0] != Row{"table", "0"}) return false;
  for (const Column& c : columns_of(db, table)) {
    if (same_name(c.name, "rowid")) return false;
  }
  return true;
}

Affinity column_affinity(sqlite3* db, const std::string& table, const std::string& column) {
  for (const Column& c : columns_of(db, table)) {
    if (same_name(c.name, column)) return affinity_of_type(c.type);
  }
  return Affinity::Unknown;
}

std::optional<long long> number_of(sqlite3* db, const std::string& sql) {
  auto rows = rows_of(db, sql, {});
  if (!rows || rows->size() != 1) return std::nullopt;
  return std::atoll((*rows)[0][0].c_str());
}

// Whether a condition selects more than an eighth of a table's rows, as many
// as its rowids span (a table without rowids is never found to hold many): a
// list that long costs more to build than a probe of each row it is tested
// for, and walking it to find those rows by an index costs about what
// reading the table does. An answer is kept until the span has grown or
// shrunk by an eighth, so that it is counted again as a works' history grows.
class ManyRows {
 public:
  explicit ManyRows(sqlite3* db) : db_(db) {}

  bool operator()(const std::string& table, const std::string& condition) {
    // Each extreme on its own, which SQLite reads from the end of the table.
    auto span = number_of(
        db_, "SELECT ( SELECT max ( rowid ) FROM " + table + " ) - ( SELECT min ( rowid ) FROM " + table + " ) + 1");
    if (!span) return false;
    auto [kept, fresh] = counted_.try_emplace({table, condition});
    if (fresh || std::llabs(*span - kept->second.span) > kept->second.span / 8) {
      const std::string eighth = std::to_string(*span / 8);
      auto found = number_of(
          db_, "SELECT count(*) FROM ( SELECT 1 FROM " + table + " WHERE " + condition + " LIMIT " + eighth + " + 1 )");
      kept->second = {*span, found && *found > *span / 8};
    }
    return kept->second.many;
  }

 private:
  struct Counted {
    long long span;
    bool many;
  };
  sqlite3* db_;
  std::map<std::pair<std::string, std::string>, Counted> counted_;
};

}  // namespace

SqliteCatalogue catalogue_of(sqlite3* db) {
  return {
      [db](const std::string& relation) { return key_of(db, relation); },
      [db](const std::string& table) { return has_rowids(db, table); },
      [db](const std::string& table, const std::string& column) { return column_affinity(db, table, column); },
      [many = std::make_shared<ManyRows>(db)](const std::string& table, const std::string& condition) {
        return (*many)(table, condition);
      },
  };
}

}  // namespace rt::sql
