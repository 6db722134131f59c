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

// --- Membership as a probe --------------------------------------------------

// `x in ( select [distinct] y from t [where …] )` exactly filling s[from, to),
// as the probe that reads the same rows where the list is to be probed;
// nullopt for any other condition.
std::optional<std::string> probe_for(const Tokens& tokens, const Sigs& s, size_t from, size_t to,
                                     const SqliteCatalogue& catalogue) {
  auto m = membership(tokens, s, from, to);
  if (!m || m->negated) return std::nullopt;
  if (!m->condition.empty() && !catalogue.lists_many(m->table, m->condition)) return std::nullopt;
  // The column is renamed inside a subquery of its own, so that the outer
  // operand cannot be taken for a column of the probed table.
  return "EXISTS ( SELECT 1 FROM ( SELECT " + m->column + " AS rt_in_value FROM " + m->table +
         (m->condition.empty() ? "" : " WHERE " + m->condition) + " ) WHERE " + m->operand + " = rt_in_value )";
}

// --- Leave rows alone that hold the value already --------------------------

// The condition true for a row whose column holds exactly `literal`: the same
// storage class and the same bytes, whatever the column's affinity and collation.
std::string holds_already(const std::string& column, const Token& literal) {
  bool text = literal.kind == Kind::Literal;
  return "NOT ( " + column + " IS " + literal.text + (text ? " COLLATE BINARY" : "") + " AND typeof ( " + column +
         " ) = '" + (text ? "text" : "integer") + "' )";
}

// Whether the column stores any value equal to the literal as that very
// value: a text column turns every number into text, an integer or numeric
// one every number and numeric text equal to an integer into that integer.
bool stores_equal_as_identical(Affinity affinity, const Token& literal) {
  if (literal.kind == Kind::Literal) return affinity == Affinity::Text;
  return (affinity == Affinity::Integer || affinity == Affinity::Numeric) && literal.text.size() <= 18;
}

// The literal compared byte for byte where it is a text.
std::string as_compared(const Token& literal) {
  return literal.text + (literal.kind == Kind::Literal ? " COLLATE BINARY" : "");
}

// Where many rows hold the value already, the others are read as the ranges
// below and above it (or null) of an index on the column; where few do,
// nearly every row is read anyway, and a scan reads them in rowid order.
std::string not_holding(const LiteralUpdate& u, const SqliteCatalogue& catalogue) {
  const std::string& c = u.column;
  const std::string value = as_compared(u.literal);
  if (!stores_equal_as_identical(catalogue.affinity_of(u.table, c), u.literal) ||
      !catalogue.lists_many(u.table, c + " = " + value))
    return holds_already(c, u.literal);
  return "( " + c + " IS NULL OR " + c + " < " + value + " OR " + c + " > " + value + " )";
}

// What the aggregate gives over the one row `value` is read from, without the
// column's affinity or collation, as the subquery gave it: a number is that
// number (a sum adds a real to 0.0), null is null; for any other value the
// subquery itself says what it makes of it.
std::string joined_value(const CorrelatedAggregate& a, const std::string& value) {
  const std::string real = same_name(a.function, "sum") ? value + " + 0.0" : value + " * 1.0";
  const std::string alone = "CASE typeof ( " + value + " ) WHEN 'integer' THEN " + value + " + 0 WHEN 'real' THEN " +
                            real + " WHEN 'null' THEN NULL ELSE " + a.subquery + " END";
  return a.fallback.empty() ? alone : "coalesce ( " + alone + " , " + a.fallback + " )";
}

bool skip_unchanged_rows(Tokens& tokens, const SqliteCatalogue& catalogue) {
  auto update = literal_update(tokens);
  if (!update) return false;
  std::string guard = not_holding(*update, catalogue);
  bool by_rowid = has_word(update->condition, "select") && catalogue.has_rowids(update->table);
  if (!by_rowid) return replace_all(tokens, guarded(*update, guard));
  return replace_all(tokens, update->head + " Where rowid IN ( " +
                                 keys_to_update(*update, "rowid", guard, catalogue.key_of, joined_value) + " )");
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

void use_faster_equivalents(Tokens& tokens, const SqliteCatalogue& catalogue) {
  rewrite_where_terms(tokens, [&catalogue](const Tokens& t, const Sigs& s, size_t from, size_t to) {
    return probe_for(t, s, from, to, catalogue);
  });
  if (!separate_extremes(tokens) && !step_through_distinct(tokens)) skip_unchanged_rows(tokens, catalogue);
}

}  // namespace rt::sql
