#include "runtime/sql/sql_forms.h"

#include <algorithm>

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

struct Replacement {
  size_t from, to;  // token indices, `to` past the last
  std::string text;
};

void terms_of_where(const Tokens& tokens, const Sigs& s, size_t where, const TermRewrite& rewrite,
                    std::vector<Replacement>& out) {
  size_t end = where_end(s, where);
  int depth = s[where].depth;
  if (!conjunction_only(s, where + 1, end, depth)) return;
  size_t term = where + 1;
  for (size_t i = where + 1; i <= end; ++i) {
    if (i < end && !(s[i].depth == depth && same_word(*s[i].token, "and"))) continue;
    if (i > term) {
      if (auto text = rewrite(tokens, s, term, i)) out.push_back({s[term].index, s[i - 1].index + 1, *text});
    }
    term = i + 1;
  }
}

bool integer_literal(const Token& t) {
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

std::optional<size_t> column_end(const Sigs& s, size_t i) {
  if (!name_at(s, i)) return std::nullopt;
  if (symbol_at(s, i + 1, ".")) return name_at(s, i + 2) ? std::optional(i + 3) : std::nullopt;
  return i + 1;
}

bool stands_alone(const Sigs& s, size_t from, size_t to, int depth) {
  for (size_t i = from; i < to; ++i) {
    const Token& t = *s[i].token;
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
  size_t column = open + 2 + (word_at(s, open + 2, "distinct") || word_at(s, open + 2, "all"));
  auto column_stop = column_end(s, column);
  if (!column_stop || !word_at(s, *column_stop, "from") || !name_at(s, *column_stop + 1)) return std::nullopt;
  size_t after = *column_stop + 2;
  bool where = word_at(s, after, "where");
  if (!(after + 1 == to || (where && after + 2 < to && stands_alone(s, after + 1, to - 1, s[after].depth))))
    return std::nullopt;
  const Token& table = *s[*column_stop + 1].token;
  bool qualified = *column_stop == column + 3;
  if (qualified && !same_word(*s[column].token, table.text) && s[column].token->text != table.text) return std::nullopt;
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
  if (found.empty()) return;
  std::string sql;
  size_t at = 0;
  for (const Replacement& r : found) {
    sql += text_of(tokens, at, r.from) + r.text;
    at = r.to;
  }
  tokens = tokenize(sql + text_of(tokens, at, tokens.size()));
}

std::optional<LiteralUpdate> literal_update(const Tokens& tokens) {
  Sigs s = significant(tokens);
  if (!word_at(s, 0, "update") || !name_at(s, 1) || !word_at(s, 2, "set") || !name_at(s, 3) || !symbol_at(s, 4, "="))
    return std::nullopt;
  if (s.size() < 6 || !(s[5].token->kind == Kind::Literal || integer_literal(*s[5].token))) return std::nullopt;
  bool has_where = word_at(s, 6, "where");
  if (s.size() > 6 && (!has_where || s.size() == 7)) return std::nullopt;
  for (size_t i = 7; i < s.size(); ++i) {
    const Token& t = *s[i].token;
    if (is_symbol(t, ";") || (s[i].depth == 0 && any_word(t, {"returning", "order", "limit", "from"})))
      return std::nullopt;
  }
  return LiteralUpdate{s[3].token->text, *s[5].token, text_of(tokens, 0, s[5].index + 1),
                       has_where ? span(tokens, s, 7, s.size()) : ""};
}

std::string guarded(const LiteralUpdate& update, const std::string& guard) {
  std::string sql = update.head + " Where " + guard;
  if (!update.condition.empty()) sql += " And ( " + update.condition + " )";
  return sql;
}

}  // namespace rt::sql::forms
