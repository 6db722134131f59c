#include "runtime/sql/sqlite_equivalents.h"

#include <optional>
#include <string>
#include <utility>

#include "runtime/sql/sql_forms.h"

namespace rt::sql {
namespace {

using namespace forms;
using Kind = Token::Kind;

std::string quoted_name(const std::string& text) {
  std::string out = "\"";
  for (char c : text) out += c == '"' ? std::string("\"\"") : std::string(1, c);
  return out + "\"";
}

bool replace_all(Tokens& tokens, const std::string& sql) {
  tokens = tokenize(sql);
  return true;
}

// --- Each extreme on its own ----------------------------------------------

// One past `Min ( col )` or `Max ( col )` starting at `i`.
std::optional<size_t> extreme_end(const Sigs& s, size_t i) {
  if (!(word_at(s, i, "min") || word_at(s, i, "max")) || !symbol_at(s, i + 1, "(")) return std::nullopt;
  auto column = column_end(s, i + 2);
  if (!column || !symbol_at(s, *column, ")")) return std::nullopt;
  return *column + 1;
}

bool separate_extremes(Tokens& tokens) {
  Sigs s = significant(tokens);
  if (!word_at(s, 0, "select")) return false;
  std::vector<std::string> extremes;
  size_t i = 1;
  for (auto end = extreme_end(s, i); end; end = extreme_end(s, i)) {
    extremes.push_back(span(tokens, s, i, *end));
    i = *end;
    if (!symbol_at(s, i, ",")) break;
    ++i;
  }
  // Each extreme reads the FROM … again, so it must give one set of rows.
  if (extremes.size() < 2 || !word_at(s, i, "from") || !stands_alone(s, i, s.size(), 0)) return false;
  const std::string select = s[0].token->text, tail = span(tokens, s, i, s.size());
  std::string sql = select;
  for (size_t k = 0; k < extremes.size(); ++k) {
    sql += (k ? " , ( " : " ( ") + select + " " + extremes[k] + " " + tail + " ) AS " + quoted_name(extremes[k]);
  }
  return replace_all(tokens, sql);
}

// --- Membership in a whole column as a probe -------------------------------

// `x in ( select [distinct] y from t )` exactly filling s[from, to), as the
// probe that reads the same rows; nullopt for any other condition.
std::optional<std::string> probe_for(const Tokens& tokens, const Sigs& s, size_t from, size_t to) {
  auto m = membership(tokens, s, from, to);
  if (!m || m->negated || !m->condition.empty()) return std::nullopt;
  // The column is renamed inside a subquery of its own, so that the outer
  // operand cannot be taken for a column of the probed table.
  return "EXISTS ( SELECT 1 FROM ( SELECT " + m->column + " AS rt_in_value FROM " + m->table + " ) WHERE " +
         m->operand + " = rt_in_value )";
}

// --- Leave rows alone that hold the value already --------------------------

// The condition true for a row whose column holds exactly `literal`: the same
// storage class and the same bytes, whatever the column's affinity and collation.
std::string holds_already(const std::string& column, const Token& literal) {
  bool text = literal.kind == Kind::Literal;
  return "NOT ( " + column + " IS " + literal.text + (text ? " COLLATE BINARY" : "") + " AND typeof ( " + column +
         " ) = '" + (text ? "text" : "integer") + "' )";
}

bool skip_unchanged_rows(Tokens& tokens) {
  auto update = literal_update(tokens);
  return update && replace_all(tokens, guarded(*update, holds_already(update->column, update->literal)));
}

// --- The distinct values of a column, one index step each --------------------

// `select distinct c from t` and nothing more: its column and table.
std::optional<std::pair<std::string, std::string>> whole_column_distinct(const Sigs& s) {
  if (s.size() != 5 || !word_at(s, 0, "select") || !word_at(s, 1, "distinct") || !name_at(s, 2) ||
      !word_at(s, 3, "from") || !name_at(s, 4))
    return std::nullopt;
  return std::pair(s[2].token->text, s[4].token->text);
}

// Each next value is the least one above the last; each is given as the row
// that holds it first, in the order those rows stand, as a scan of the table
// gives them.
bool step_through_distinct(Tokens& tokens) {
  auto found = whole_column_distinct(significant(tokens));
  if (!found) return false;
  const auto& [c, t] = *found;
  return replace_all(tokens, "WITH RECURSIVE rt_value(v) AS ( SELECT min ( " + c + " ) FROM " + t +
                                 " UNION ALL SELECT ( SELECT min ( " + c + " ) FROM " + t + " WHERE " + c +
                                 " > rt_value.v ) FROM rt_value WHERE rt_value.v IS NOT NULL ), rt_first(at) AS ( "
                                 "SELECT ( SELECT min ( rowid ) FROM " +
                                 t + " WHERE " + c +
                                 " = rt_value.v ) FROM rt_value WHERE rt_value.v IS NOT NULL UNION ALL SELECT min ( "
                                 "rowid ) FROM " +
                                 t + " WHERE " + c + " IS NULL ) SELECT ( SELECT " + c + " FROM " + t +
                                 " WHERE rowid = rt_first.at ) AS " + quoted_name(c) +
                                 " FROM rt_first WHERE at IS NOT NULL ORDER BY at");
}

}  // namespace

void use_faster_equivalents(Tokens& tokens) {
  rewrite_where_terms(tokens, probe_for);
  if (!separate_extremes(tokens) && !step_through_distinct(tokens)) skip_unchanged_rows(tokens);
}

}  // namespace rt::sql
