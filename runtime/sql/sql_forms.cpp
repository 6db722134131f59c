/*
 * Recognises a few exact shapes of SQL and gives back their pieces, or builds new SQL from them.
 * Matching walks the Sigs, which leave out blanks and carry each token's index and parenthesis
 * depth; the original text, blanks included, is then cut from the token list by those indices.
 * Ranges are half-open throughout. A matcher that meets something outside its shape returns
 * nullopt, so that its caller can keep the text as written. Sigs point into the token list, which
 * must therefore stay unchanged while they are in use.
 */
#include "runtime/sql/sql_forms.h"

#include <algorithm>
#include <utility>

namespace rt::sql::forms {
namespace {

using Kind = Token::Kind;

// The original text of tokens [from, to).
std::string text_of(const Tokens& tokens, size_t from, size_t to) {
  std::string out;
  for (size_t i = from; i < to && i < tokens.size(); ++i) out += tokens[i].text;
  return out;
}

// Where the WHERE clause at s[where] ends: at the parenthesis closing it, at a
// clause that follows it, or at the end.
size_t where_end(const Sigs& s, size_t where) {
  int depth = s[where].depth;
  for (size_t i = where + 1; i < s.size(); ++i) {
    // A closing parenthesis carries the depth outside it, so the one that closes a subquery is
    // already below the depth of that subquery's WHERE.
    if (s[i].depth < depth || is_symbol(*s[i].token, ";")) return i;
    if (s[i].depth == depth && any_word(*s[i].token, {"group", "having", "order", "limit", "union", "intersect",
                                                      "except", "window", "returning"}))
      return i;
  }
  return s.size();
}

// Whether the clause's conditions are joined by AND alone, so that a null
// condition and a false one keep the same rows out.
bool conjunction_only(const Sigs& s, size_t from, size_t to, int depth) {
  for (size_t i = from; i < to; ++i) {
    // BETWEEN and CASE are refused because an AND inside them does not join two conditions, and
    // term_bounds would split there. Anything in deeper parentheses does not matter, as it stays
    // within one term.
    if (s[i].depth == depth && any_word(*s[i].token, {"or", "between", "case"})) return false;
  }
  return true;
}

struct Replacement {
  size_t from, to;  // token indices, `to` past the last
  std::string text;
};

// The terms of s[from, end) joined by AND at `depth`, each as [from, to).
std::vector<std::pair<size_t, size_t>> term_bounds(const Sigs& s, size_t from, size_t end, int depth) {
  std::vector<std::pair<size_t, size_t>> terms;
  size_t term = from;
  // The loop runs to `end` itself to close the last term. `a = 1 and b = 2` has positions 0 to 6
  // and gives [0, 3) and [4, 7). An empty term is dropped.
  for (size_t i = from; i <= end; ++i) {
    if (i < end && !(s[i].depth == depth && same_word(*s[i].token, "and"))) continue;
    if (i > term) terms.emplace_back(term, i);
    term = i + 1;
  }
  return terms;
}

void terms_of_where(const Tokens& tokens, const Sigs& s, size_t where, const TermRewrite& rewrite,
                    std::vector<Replacement>& out) {
  size_t end = where_end(s, where);
  int depth = s[where].depth;
  if (!conjunction_only(s, where + 1, end, depth)) return;
  for (auto [from, to] : term_bounds(s, where + 1, end, depth)) {
    // The range runs from the term's first significant token to its last, so the blanks around the
    // term survive the replacement.
    if (auto text = rewrite(tokens, s, from, to)) out.push_back({s[from].index, s[to - 1].index + 1, *text});
  }
}

bool aggregate_function(const Sigs& s, size_t i) {
  return i < s.size() && any_word(*s[i].token, {"sum", "min", "max"}) && symbol_at(s, i + 1, "(");
}

// The name a column reference s[from, to) gives where it is bare or qualified by `table`.
std::optional<std::string> column_named(const Sigs& s, size_t from, size_t to, const std::string& table) {
  // One token is a bare name, otherwise the range is `table . column`. For table v, both `c` and
  // `v.c` give c, while `w.c` gives nothing.
  if (to == from + 1) return s[from].token->text;
  if (!same_word(*s[from].token, table) && s[from].token->text != table) return std::nullopt;
  return s[to - 1].token->text;
}

// Positions in the Sigs: the aggregated column as [column_from, column_to), and `end` just past
// the call's last parenthesis, which is that of ifnull when the call is wrapped.
struct Call {
  size_t column_from, column_to, end;
};

// `f ( c )`, or when `wrapped` `f ( c ) , <literal> )`, at s[i]; its function
// and fallback read into `a`.
std::optional<Call> aggregate_call(const Sigs& s, size_t i, bool wrapped, CorrelatedAggregate& a) {
  auto column = column_end(s, i + 2);
  if (!aggregate_function(s, i) || !column || !symbol_at(s, *column, ")")) return std::nullopt;
  a.function = s[i].token->text;
  Call call{i + 2, *column, *column + 1};
  if (!wrapped) return call;
  const Token* fallback = call.end + 1 < s.size() ? s[call.end + 1].token : nullptr;
  if (!symbol_at(s, call.end, ",") || !fallback ||
      !(fallback->kind == Kind::Literal || fallback->kind == Kind::Number) || !symbol_at(s, call.end + 2, ")"))
    return std::nullopt;
  a.fallback = fallback->text;
  // Steps over the comma, the literal and the closing parenthesis of ifnull.
  call.end += 3;
  return call;
}

// The subquery opened just before s[select] read into `a`: where it closes,
// or nullopt when it is not the correlated aggregate.
std::optional<size_t> read_aggregate(const Sigs& s, size_t select, const std::string& table, CorrelatedAggregate& a) {
  // In `( select ifnull ( sum ( c ) , 0 ) from v where k = t.x ) > 0` select is 1, so the call
  // starts at 4 and ends at 11, where FROM stands. The key ends at 15, on `=`, and the outer
  // column ends at 19, on the closing parenthesis.
  bool wrapped = word_at(s, select + 1, "ifnull") && symbol_at(s, select + 2, "(");
  auto call = aggregate_call(s, select + (wrapped ? 3 : 1), wrapped, a);
  if (!call) return std::nullopt;
  size_t from = call->end;
  if (!word_at(s, from, "from") || !name_at(s, from + 1) || !word_at(s, from + 2, "where")) return std::nullopt;
  a.view = s[from + 1].token->text;
  auto key = column_end(s, from + 3);
  auto outer = key && symbol_at(s, *key, "=") ? column_end(s, *key + 1) : std::nullopt;
  // A distance of 4 means that the outer column is written in full as `t.x`; a bare `x` could be a
  // column of the view. The parenthesis must also match the one before SELECT, so nothing may
  // follow the key condition.
  if (!outer || *outer != *key + 4 || !same_word(*s[*key + 1].token, table) || !symbol_at(s, *outer, ")") ||
      s[*outer].depth != s[select - 1].depth)
    return std::nullopt;
  auto column = column_named(s, call->column_from, call->column_to, a.view);
  auto key_name = column_named(s, from + 3, *key, a.view);
  if (!column || !key_name) return std::nullopt;
  a.column = *column;
  a.key = *key_name;
  a.outer = s[*key + 1].token->text + "." + s[*key + 3].token->text;
  return *outer;
}

// How many tokens at s[i] name a listed column anew (`AS n` or `n`): the name
// a list gives its values plays no part in a membership.
size_t listed_name_length(const Sigs& s, size_t i) {
  if (word_at(s, i, "as")) return name_at(s, i + 1) ? 2 : 0;
  // FROM is itself a word and would otherwise pass for the new name.
  return name_at(s, i) && !word_at(s, i, "from") ? 1 : 0;
}

bool integer_literal(const Token& t) {
  // Digits alone, so `1.5` is not matched.
  return t.kind == Kind::Number &&
         std::all_of(t.text.begin(), t.text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

Sigs significant(const Tokens& tokens) {
  Sigs out;
  int depth = 0;
  for (size_t i = 0; i < tokens.size(); ++i) {
    const Token& t = tokens[i];
    if (t.kind == Kind::Blank) continue;
    // Lowering before the push and raising after it gives both parentheses the depth outside them:
    // `a in ( b )` has depths 0, 0, 0, 1, 0. Matching a pair is then a comparison of depths.
    if (is_symbol(t, ")")) --depth;
    out.push_back({&t, i, depth});
    if (is_symbol(t, "(")) ++depth;
  }
  return out;
}

bool word_at(const Sigs& s, size_t i, std::string_view word) { return i < s.size() && same_word(*s[i].token, word); }
bool symbol_at(const Sigs& s, size_t i, std::string_view symbol) {
  return i < s.size() && is_symbol(*s[i].token, symbol);
}
bool name_at(const Sigs& s, size_t i) {
  // Keywords are words too, so a caller that must tell a name from a keyword has to check for the
  // keyword itself.
  return i < s.size() && (s[i].token->kind == Kind::Word || s[i].token->kind == Kind::QuotedName);
}
bool any_word(const Token& t, std::initializer_list<std::string_view> words) {
  return std::any_of(words.begin(), words.end(), [&](std::string_view w) { return same_word(t, w); });
}

std::optional<size_t> column_end(const Sigs& s, size_t i) {
  if (!name_at(s, i)) return std::nullopt;
  if (symbol_at(s, i + 1, ".")) return name_at(s, i + 2) ? std::optional(i + 3) : std::nullopt;
  return i + 1;
}

bool stands_alone(const Sigs& s, size_t from, size_t to, int depth) {
  for (size_t i = from; i < to; ++i) {
    const Token& t = *s[i].token;
    // A positional parameter cannot be copied: the anti-join repeats the list three times, and
    // each copy of a `?` would be numbered as a parameter of its own.
    if (is_symbol(t, "?") || is_symbol(t, ";")) return false;
    if (s[i].depth == depth &&
        any_word(t, {"group", "having", "order", "limit", "offset", "union", "intersect", "except", "window"}))
      return false;
  }
  return true;
}

std::string span(const Tokens& tokens, const Sigs& s, size_t from, size_t to) {
  return text_of(tokens, s[from].index, s[to - 1].index + 1);
}

// For `x not in ( select y from t where z = 1 )`, positions 0 to 12, `in` is 2, `open` is 3, the
// column is [5, 6), `after` is 8 and the condition is [9, 12).
std::optional<Membership> membership(const Tokens& tokens, const Sigs& s, size_t from, size_t to) {
  auto operand = column_end(s, from);
  if (!operand) return std::nullopt;
  Membership m;
  m.negated = word_at(s, *operand, "not");
  size_t in = *operand + m.negated, open = in + 1;
  if (!word_at(s, in, "in") || !symbol_at(s, open, "(") || !word_at(s, open + 1, "select") || to < open + 2 ||
      !symbol_at(s, to - 1, ")") || s[to - 1].depth != s[open].depth)
    return std::nullopt;
  for (size_t i = open + 1; i + 1 < to; ++i) {
    if (s[i].depth <= s[open].depth) return std::nullopt;  // the list closes before the term ends
  }
  // DISTINCT and ALL are skipped, since repeated values do not change whether a value is in the
  // list.
  size_t column = open + 2 + (word_at(s, open + 2, "distinct") || word_at(s, open + 2, "all"));
  auto column_stop = column_end(s, column);
  if (!column_stop) return std::nullopt;
  size_t from_at = *column_stop + listed_name_length(s, *column_stop);
  if (!word_at(s, from_at, "from") || !name_at(s, from_at + 1)) return std::nullopt;
  size_t after = from_at + 2;
  bool where = word_at(s, after, "where");
  // The table must be followed by the closing parenthesis or by a WHERE with at least one token,
  // so an alias, a join or a second table is refused.
  if (!(after + 1 == to || (where && after + 2 < to && stands_alone(s, after + 1, to - 1, s[after].depth))))
    return std::nullopt;
  const Token& table = *s[from_at + 1].token;
  // A column qualified by another name would not come from the listed table.
  if (!column_named(s, column, *column_stop, table.text)) return std::nullopt;
  m.operand = span(tokens, s, from, *operand);
  m.column = span(tokens, s, column, *column_stop);
  m.table = table.text;
  if (where) m.condition = span(tokens, s, after + 1, to - 1);
  return m;
}

void rewrite_where_terms(Tokens& tokens, const TermRewrite& rewrite) {
  Sigs s = significant(tokens);
  std::vector<Replacement> found;
  for (size_t i = 0; i < s.size(); ++i) {
    if (word_at(s, i, "where")) terms_of_where(tokens, s, i, rewrite, found);
  }
  // Without a replacement the tokens stay exactly as they were.
  if (found.empty()) return;
  std::string sql;
  size_t at = 0;
  for (const Replacement& r : found) {
    sql += text_of(tokens, at, r.from) + r.text;
    at = r.to;
  }
  // A replacement is text of many tokens, so the statement is split again for the steps that
  // follow.
  tokens = tokenize(sql + text_of(tokens, at, tokens.size()));
}

std::vector<std::string> and_terms(const std::string& condition) {
  Tokens tokens = tokenize(condition);
  Sigs s = significant(tokens);
  // A condition with an OR at its top level comes back whole, as one term; an empty condition
  // gives no terms.
  if (!conjunction_only(s, 0, s.size(), 0)) return {condition};
  std::vector<std::string> terms;
  for (auto [from, to] : term_bounds(s, 0, s.size(), 0)) terms.push_back(span(tokens, s, from, to));
  return terms;
}

std::optional<CorrelatedAggregate> correlated_aggregate(const std::string& term, const std::string& table) {
  Tokens tokens = tokenize(term);
  Sigs s = significant(tokens);
  std::optional<size_t> select;
  for (size_t i = 0; i < s.size(); ++i) {
    if (is_symbol(*s[i].token, "?") || s[i].token->kind == Kind::HostVariable) return std::nullopt;
    if (!word_at(s, i, "select")) continue;
    // Gives up on a second SELECT, or on one that does not directly follow a parenthesis.
    if (select || i == 0 || !symbol_at(s, i - 1, "(")) return std::nullopt;
    select = i;
  }
  CorrelatedAggregate a;
  auto close = select ? read_aggregate(s, *select, table, a) : std::nullopt;
  if (!close) return std::nullopt;
  // The three parts together are the whole term, so a caller can put another expression in the
  // subquery's place and keep the rest.
  a.before = text_of(tokens, 0, s[*select - 1].index);
  a.subquery = text_of(tokens, s[*select - 1].index, s[*close].index + 1);
  a.after = text_of(tokens, s[*close].index + 1, tokens.size());
  return a;
}

std::optional<LiteralUpdate> literal_update(const Tokens& tokens) {
  Sigs s = significant(tokens);
  if (!word_at(s, 0, "update") || !name_at(s, 1) || !word_at(s, 2, "set") || !name_at(s, 3) || !symbol_at(s, 4, "="))
    return std::nullopt;
  if (s.size() < 6 || !(s[5].token->kind == Kind::Literal || integer_literal(*s[5].token))) return std::nullopt;
  bool has_where = word_at(s, 6, "where");
  // After the literal only a WHERE with a condition may follow, so a second assignment or an
  // expression such as `1 + c` is refused.
  if (s.size() > 6 && (!has_where || s.size() == 7)) return std::nullopt;
  for (size_t i = 7; i < s.size(); ++i) {
    const Token& t = *s[i].token;
    // These words are refused at depth 0 alone; a subquery in the condition may have its own FROM
    // or ORDER BY.
    if (is_symbol(t, ";") || (s[i].depth == 0 && any_word(t, {"returning", "order", "limit", "from"})))
      return std::nullopt;
  }
  return LiteralUpdate{s[1].token->text, s[3].token->text, *s[5].token, text_of(tokens, 0, s[5].index + 1),
                       has_where ? span(tokens, s, 7, s.size()) : ""};
}

std::string guarded(const LiteralUpdate& update, const std::string& guard) {
  std::string sql = update.head + " Where " + guard;
  // The parentheses keep an OR in the condition from escaping the guard. The guard is added as
  // given, so it must already hold together as one term, as distinct_from's does.
  if (!update.condition.empty()) sql += " And ( " + update.condition + " )";
  return sql;
}

std::string keys_to_update(const LiteralUpdate& u, const std::string& key, const std::string& guard,
                           const KeyOf& key_of, const JoinedValue& joined) {
  std::vector<std::string> where;
  std::string joins;
  for (const std::string& term : and_terms(u.condition)) {
    auto a = correlated_aggregate(term, u.table);
    // `key_of` must hold a function here. The view has to be keyed by the compared column: the
    // join then finds at most one row and cannot repeat a row of the table.
    if (!a || !same_name(key_of(a->view), a->key)) {
      where.push_back(term);
      continue;
    }
    // Under names of its own, so that no column of the condition is taken for one of v's.
    std::string alias = "rt_agg" + std::to_string(where.size());
    where.push_back(a->before + joined(*a, alias + ".rt_value") + a->after);
    // A LEFT JOIN keeps the rows that have no match, whose null value then takes the fallback. If
    // the second term is the aggregate, its alias is rt_agg1 and `( select ifnull ( sum ( c ) , 0
    // ) … ) > 0` becomes `coalesce ( rt_agg1.rt_value , 0 ) > 0`.
    joins += " LEFT JOIN ( SELECT " + a->key + " AS rt_key , " + a->column + " AS rt_value FROM " + a->view + " ) AS " +
             alias + " ON " + alias + ".rt_key = " + a->outer;
  }
  // The joins expose just rt_key and rt_value, so the guard's unqualified column still means the
  // updated table's.
  std::string sql = "SELECT " + u.table + "." + key + " FROM " + u.table + joins + " WHERE " + guard;
  for (const std::string& term : where) sql += " And ( " + term + " )";
  return sql;
}

}  // namespace rt::sql::forms
