#include "runtime/sql/sqlite_equivalents.h"

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace rt::sql {
namespace {

using Kind = Token::Kind;
using Tokens = std::vector<Token>;

// A token that is not blank: where it stands, and how many parentheses are
// open around it (a parenthesis has the depth of what surrounds it).
struct Sig {
  const Token* token;
  size_t index;
  int depth;
};
using Sigs = std::vector<Sig>;

Sigs significant(const Tokens& tokens) {
  Sigs out;
  int depth = 0;
  for (size_t i = 0; i < tokens.size(); ++i) {
    const Token& t = tokens[i];
    if (t.kind == Kind::Blank) continue;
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
  return i < s.size() && (s[i].token->kind == Kind::Word || s[i].token->kind == Kind::QuotedName);
}
bool any_word(const Token& t, std::initializer_list<std::string_view> words) {
  return std::any_of(words.begin(), words.end(), [&](std::string_view w) { return same_word(t, w); });
}

// One past a column reference (`a` or `t.a`) starting at `i`; nullopt when none starts there.
std::optional<size_t> column_end(const Sigs& s, size_t i) {
  if (!name_at(s, i)) return std::nullopt;
  if (symbol_at(s, i + 1, ".")) return name_at(s, i + 2) ? std::optional(i + 3) : std::nullopt;
  return i + 1;
}

// The original text of tokens [from, to).
std::string text_of(const Tokens& tokens, size_t from, size_t to) {
  std::string out;
  for (size_t i = from; i < to && i < tokens.size(); ++i) out += tokens[i].text;
  return out;
}

// The text of the significant tokens [from, to) of `s`, as written.
std::string span(const Tokens& tokens, const Sigs& s, size_t from, size_t to) {
  return text_of(tokens, s[from].index, s[to - 1].index + 1);
}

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

// A FROM … that the aggregates read as one set of rows, and that can be read
// twice: no grouping, ordering, limit, compound or parameter.
bool single_set_tail(const Sigs& s, size_t from) {
  for (size_t i = from; i < s.size(); ++i) {
    const Token& t = *s[i].token;
    if (is_symbol(t, "?") || is_symbol(t, ";")) return false;
    if (s[i].depth == 0 && any_word(t, {"group", "having", "order", "limit", "union", "intersect", "except", "window"}))
      return false;
  }
  return true;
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
  if (extremes.size() < 2 || !word_at(s, i, "from") || !single_set_tail(s, i)) return false;
  const std::string select = s[0].token->text, tail = span(tokens, s, i, s.size());
  std::string sql = select;
  for (size_t k = 0; k < extremes.size(); ++k) {
    sql += (k ? " , ( " : " ( ") + select + " " + extremes[k] + " " + tail + " ) AS " + quoted_name(extremes[k]);
  }
  return replace_all(tokens, sql);
}

// --- Membership in a whole column as a probe -------------------------------

// Where the WHERE clause at s[where] ends: at the parenthesis closing it, at a
// clause that follows it, or at the end.
size_t where_end(const Sigs& s, size_t where) {
  int depth = s[where].depth;
  for (size_t i = where + 1; i < s.size(); ++i) {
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
    if (s[i].depth == depth && any_word(*s[i].token, {"or", "between", "case"})) return false;
  }
  return true;
}

// `x in ( select [distinct] y from t )` exactly filling s[from, to), as the
// probe that reads the same rows; nullopt for any other condition.
std::optional<std::string> probe_for(const Tokens& tokens, const Sigs& s, size_t from, size_t to) {
  auto operand = column_end(s, from);
  if (!operand || !word_at(s, *operand, "in") || !symbol_at(s, *operand + 1, "(") ||
      !word_at(s, *operand + 2, "select"))
    return std::nullopt;
  size_t column = *operand + 3 + (word_at(s, *operand + 3, "distinct") || word_at(s, *operand + 3, "all"));
  auto column_stop = column_end(s, column);
  if (!column_stop || !word_at(s, *column_stop, "from") || !name_at(s, *column_stop + 1) || *column_stop + 3 != to ||
      !symbol_at(s, to - 1, ")"))
    return std::nullopt;
  const Token& table = *s[*column_stop + 1].token;
  bool qualified = *column_stop == column + 3;
  if (qualified && !same_word(*s[column].token, table.text) && s[column].token->text != table.text) return std::nullopt;
  // The column is renamed inside a subquery of its own, so that the outer
  // operand cannot be taken for a column of the probed table.
  return "EXISTS ( SELECT 1 FROM ( SELECT " + span(tokens, s, column, *column_stop) + " AS rt_in_value FROM " +
         table.text + " ) WHERE " + span(tokens, s, from, *operand) + " = rt_in_value )";
}

struct Replacement {
  size_t from, to;  // token indices, `to` past the last
  std::string text;
};

void probes_in_where(const Tokens& tokens, const Sigs& s, size_t where, std::vector<Replacement>& out) {
  size_t end = where_end(s, where);
  int depth = s[where].depth;
  if (!conjunction_only(s, where + 1, end, depth)) return;
  size_t term = where + 1;
  for (size_t i = where + 1; i <= end; ++i) {
    if (i < end && !(s[i].depth == depth && same_word(*s[i].token, "and"))) continue;
    if (i > term) {
      if (auto probe = probe_for(tokens, s, term, i)) out.push_back({s[term].index, s[i - 1].index + 1, *probe});
    }
    term = i + 1;
  }
}

bool probe_members(Tokens& tokens) {
  Sigs s = significant(tokens);
  std::vector<Replacement> found;
  for (size_t i = 0; i < s.size(); ++i) {
    if (word_at(s, i, "where")) probes_in_where(tokens, s, i, found);
  }
  if (found.empty()) return false;
  std::string sql;
  size_t at = 0;
  for (const Replacement& r : found) {
    sql += text_of(tokens, at, r.from) + r.text;
    at = r.to;
  }
  return replace_all(tokens, sql + text_of(tokens, at, tokens.size()));
}

// --- Leave rows alone that hold the value already --------------------------

bool integer_literal(const Token& t) {
  return t.kind == Kind::Number &&
         std::all_of(t.text.begin(), t.text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The condition true for a row whose column holds exactly `literal`: the same
// storage class and the same bytes, whatever the column's affinity and collation.
std::string holds_already(const std::string& column, const Token& literal) {
  bool text = literal.kind == Kind::Literal;
  return "NOT ( " + column + " IS " + literal.text + (text ? " COLLATE BINARY" : "") + " AND typeof ( " + column +
         " ) = '" + (text ? "text" : "integer") + "' )";
}

bool skip_unchanged_rows(Tokens& tokens) {
  Sigs s = significant(tokens);
  if (!word_at(s, 0, "update") || !name_at(s, 1) || !word_at(s, 2, "set") || !name_at(s, 3) || !symbol_at(s, 4, "="))
    return false;
  if (s.size() < 6 || !(s[5].token->kind == Kind::Literal || integer_literal(*s[5].token))) return false;
  bool has_where = word_at(s, 6, "where");
  if (s.size() > 6 && (!has_where || s.size() == 7)) return false;
  for (size_t i = 7; i < s.size(); ++i) {
    const Token& t = *s[i].token;
    if (is_symbol(t, ";") || (s[i].depth == 0 && any_word(t, {"returning", "order", "limit", "from"}))) return false;
  }
  std::string sql = text_of(tokens, 0, s[5].index + 1) + " Where " + holds_already(s[3].token->text, *s[5].token);
  if (has_where) sql += " And ( " + span(tokens, s, 7, s.size()) + " )";
  return replace_all(tokens, sql);
}

}  // namespace

void use_faster_equivalents(Tokens& tokens) {
  probe_members(tokens);
  if (!separate_extremes(tokens)) skip_unchanged_rows(tokens);
}

}  // namespace rt::sql
