// The server forms of the module's statements, rewritten for SQLite. Every
// rewrite works on tokens, so the inside of a quoted literal is never touched;
// everything SQLite already accepts (count ( *), Max ( lsh ), not In, left
// OUTER join) passes through unchanged.
#include "runtime/sql/sqlite_dialect.h"

#include "runtime/sql/sql_tokens.h"
#include "runtime/sql/sqlite_equivalents.h"

namespace rt::sql {
namespace {

using Kind = Token::Kind;
using Tokens = std::vector<Token>;

void positional_host_variables(Tokens& tokens) {
  for (Token& t : tokens) {
    if (t.kind == Kind::HostVariable) t = {Kind::Symbol, "?"};
  }
}

// Commas at the top level of the parenthesised list opening at `open`.
int top_level_commas(const Tokens& tokens, size_t open, size_t close) {
  int commas = 0, depth = 0;
  for (size_t i = open + 1; i < close; ++i) {
    depth += is_symbol(tokens[i], "(") ? 1 : is_symbol(tokens[i], ")") ? -1 : 0;
    commas += depth == 0 && is_symbol(tokens[i], ",") ? 1 : 0;
  }
  return commas;
}

// IsNull(a, b) with two arguments is SQLite's ifnull(a, b).
void isnull_to_ifnull(Tokens& tokens) {
  for (size_t i = 0; i < tokens.size(); ++i) {
    if (!same_word(tokens[i], "isnull")) continue;
    size_t open = next_significant(tokens, i + 1);
    if (open == tokens.size() || !is_symbol(tokens[open], "(")) continue;
    auto close = closing_paren(tokens, open);
    if (close && top_level_commas(tokens, open, *close) == 1) tokens[i].text = "ifnull";
  }
}

// One past the last token of the operand starting at `i` (a literal, number,
// parameter, name, qualified name, call or parenthesised expression), or
// nullopt when no operand starts there.
std::optional<size_t> operand_end(const Tokens& tokens, size_t i) {
  const Token& t = tokens[i];
  if (t.kind == Kind::Literal || t.kind == Kind::Number || is_symbol(t, "?")) return i + 1;
  if (is_symbol(t, "(")) {
    auto close = closing_paren(tokens, i);
    return close ? std::optional(*close + 1) : std::nullopt;
  }
  if (t.kind != Kind::Word && t.kind != Kind::QuotedName) return std::nullopt;
  size_t next = next_significant(tokens, i + 1);
  if (next < tokens.size() && is_symbol(tokens[next], ".") && next + 1 < tokens.size()) {
    return operand_end(tokens, next + 1);
  }
  if (next < tokens.size() && is_symbol(tokens[next], "(")) {
    auto close = closing_paren(tokens, next);
    return close ? std::optional(*close + 1) : std::nullopt;
  }
  return i + 1;
}

// The chain a + b + … starting at `start`: the indices of its "+" signs, and
// whether one of its operands is a quoted literal.
struct Chain {
  std::vector<size_t> plus_signs;
  bool has_literal = false;
};

Chain chain_at(const Tokens& tokens, size_t start) {
  Chain chain;
  auto end = operand_end(tokens, start);
  chain.has_literal = end && tokens[start].kind == Kind::Literal;
  while (end) {
    size_t plus = next_significant(tokens, *end);
    if (plus == tokens.size() || !is_symbol(tokens[plus], "+")) break;
    size_t operand = next_significant(tokens, plus + 1);
    if (operand == tokens.size()) break;
    auto next_end = operand_end(tokens, operand);
    if (!next_end) break;
    chain.plus_signs.push_back(plus);
    chain.has_literal = chain.has_literal || tokens[operand].kind == Kind::Literal;
    end = next_end;
  }
  return chain;
}

// String `+` becomes `||` for the whole chain when one operand is a literal.
void plus_to_concatenation(Tokens& tokens) {
  for (size_t i = 0; i < tokens.size(); ++i) {
    if (tokens[i].kind == Kind::Blank) continue;
    Chain chain = chain_at(tokens, i);
    if (!chain.has_literal) continue;
    for (size_t plus : chain.plus_signs) tokens[plus].text = "||";
  }
}

void to_sqlite_syntax(Tokens& tokens) {
  positional_host_variables(tokens);
  isnull_to_ifnull(tokens);
  plus_to_concatenation(tokens);
}

}  // namespace

std::string translate_for_sqlite(const std::string& sql, const SqliteCatalogue& catalogue) {
  Tokens tokens = tokenize(sql);
  to_sqlite_syntax(tokens);
  use_faster_equivalents(tokens, catalogue);
  return join(tokens);
}

std::string sqlite_syntax(const std::string& sql) {
  Tokens tokens = tokenize(sql);
  to_sqlite_syntax(tokens);
  return join(tokens);
}

}  // namespace rt::sql
