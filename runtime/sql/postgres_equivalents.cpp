#include "runtime/sql/postgres_equivalents.h"

#include <optional>
#include <string>
#include <string_view>

#include "runtime/sql/sql_forms.h"

namespace rt::sql {
namespace {

using namespace forms;

// The listed values under a name of their own, so that the operand cannot
// be taken for a column of the listed table.
std::string listed(const Membership& m) {
  return "( SELECT " + m.column + " AS rt_in_value FROM " + m.table +
         (m.condition.empty() ? "" : " WHERE " + m.condition) + " ) AS rt_in";
}

// True exactly where NOT IN is true; where NOT IN is null it is false,
// which keeps the row out of a WHERE of AND-joined terms alike.
std::optional<std::string> anti_join_for(const Tokens& tokens, const Sigs& s, size_t from, size_t to) {
  auto m = membership(tokens, s, from, to);
  if (!m || !m->negated) return std::nullopt;
  const std::string list = listed(*m);
  return "NOT EXISTS ( SELECT 1 FROM " + list + " WHERE rt_in.rt_in_value = " + m->operand +
         " ) AND NOT EXISTS ( SELECT 1 FROM " + list + " WHERE rt_in.rt_in_value IS NULL ) AND ( " + m->operand +
         " IS NOT NULL OR NOT EXISTS ( SELECT 1 FROM " + list + " ) )";
}

// The literal as an untyped text, which the server reads in the column's
// type, as it reads the value assigned: an integer by its digits' value.
std::string as_untyped(const Token& literal) {
  if (literal.kind == Token::Kind::Literal) return literal.text;
  size_t first = literal.text.find_first_not_of('0');
  std::string untyped = "'";
  untyped += first == std::string::npos ? std::string_view("0") : std::string_view(literal.text).substr(first);
  untyped += '\'';
  return untyped;
}

// IS DISTINCT FROM spelt as below and above the value, or null: the same
// rows, since the server's equality agrees with its ordering, but in a form
// an index on the column can serve, so only the rows that change are read.
std::string distinct_from(const std::string& column, const std::string& value) {
  return "( " + column + " < " + value + " OR " + column + " > " + value + " OR " + column + " IS NULL )";
}

// The joined row's value, or what the fallback gives for none.
std::string joined_value(const CorrelatedAggregate& a, const std::string& value) {
  return a.fallback.empty() ? value : "coalesce ( " + value + " , " + a.fallback + " )";
}

void skip_unchanged_rows(Tokens& tokens, const PrimaryKeyOf& key_of) {
  auto update = literal_update(tokens);
  if (!update) return;
  std::string guard = distinct_from(update->column, as_untyped(update->literal));
  std::string key = has_word(update->condition, "select") && key_of ? key_of(update->table) : "";
  if (key.empty()) {
    tokens = tokenize(guarded(*update, guard));
  } else {
    tokens = tokenize(update->head + " Where " + key + " = ANY ( ARRAY ( " +
                      keys_to_update(*update, key, guard, key_of, joined_value) + " ) )");
  }
}

}  // namespace

void use_server_equivalents(Tokens& tokens, const PrimaryKeyOf& key_of) {
  rewrite_where_terms(tokens, anti_join_for);
  skip_unchanged_rows(tokens, key_of);
}

}  // namespace rt::sql
