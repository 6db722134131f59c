/*
 * Cuts a statement's text into tokens and answers simple questions about them. tokenize calls scan
 * at each position; scan picks the kind from the first character or two and hands over to a helper
 * that finds where the token ends. The tokens cover the text without gap or overlap, which is what
 * lets join restore it exactly. The word tests at the end tokenize their text afresh on each call,
 * and nothing is kept between calls.
 */
#include "runtime/sql/sql_tokens.h"

#include <cctype>

namespace rt::sql {
namespace {

using Kind = Token::Kind;

// Bytes from 0x80 up count as letters, so a name holding UTF-8 characters stays one word. The
// casts matter: passing a negative char to the cctype functions is undefined.
bool word_start(char c) {
  return std::isalpha(static_cast<unsigned char>(c)) || c == '_' || static_cast<unsigned char>(c) >= 0x80;
}
bool word_char(char c) { return word_start(c) || std::isdigit(static_cast<unsigned char>(c)) || c == '$' || c == '#'; }
bool digit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }
bool blank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// End of a quoted run starting at `pos`; a doubled quote stays inside.
size_t quoted_end(std::string_view sql, size_t pos) {
  char quote = sql[pos];
  for (size_t i = pos + 1; i < sql.size(); ++i) {
    if (sql[i] != quote) continue;
    // In 'it''s' the quotes at 3 and 4 are skipped as a pair, and the one at 6 closes the run,
    // giving 7.
    if (i + 1 < sql.size() && sql[i + 1] == quote) {
      ++i;
      continue;
    }
    return i + 1;
  }
  // An unclosed quote takes the rest of the text, so no character is lost.
  return sql.size();
}

size_t comment_end(std::string_view sql, size_t pos) {
  // Reads pos + 1 unchecked; scan calls this only after starts_comment has found both characters.
  if (sql[pos + 1] == '-') {
    size_t eol = sql.find('\n', pos);
    return eol == std::string_view::npos ? sql.size() : eol;
  }
  size_t close = sql.find("*/", pos + 2);
  return close == std::string_view::npos ? sql.size() : close + 2;
}

size_t run_end(std::string_view sql, size_t pos, bool (*keep)(char)) {
  while (pos < sql.size() && keep(sql[pos])) ++pos;
  return pos;
}

bool number_char(char c) { return digit(c) || c == '.'; }

bool starts_comment(std::string_view sql, size_t pos) {
  return pos + 1 < sql.size() && ((sql[pos] == '-' && sql[pos + 1] == '-') || (sql[pos] == '/' && sql[pos + 1] == '*'));
}

size_t symbol_end(std::string_view sql, size_t pos) {
  static constexpr std::string_view kPairs[] = {"<=", ">=", "<>", "!=", "||", "=="};
  for (auto pair : kPairs) {
    if (sql.substr(pos, 2) == pair) return pos + 2;
  }
  return pos + 1;
}

// One token starting at `pos`: its kind and where it ends.
std::pair<Kind, size_t> scan(std::string_view sql, size_t pos) {
  char c = sql[pos];
  if (blank(c)) return {Kind::Blank, run_end(sql, pos, blank)};
  // Must come before the symbol case, or "--" would become two minus signs and the comment's words
  // would count as SQL.
  if (starts_comment(sql, pos)) return {Kind::Blank, comment_end(sql, pos)};
  if (c == '\'') return {Kind::Literal, quoted_end(sql, pos)};
  if (c == '"') return {Kind::QuotedName, quoted_end(sql, pos)};
  if (word_start(c)) return {Kind::Word, run_end(sql, pos, word_char)};
  // A sign is not part of the number: -5 gives a symbol, then a number.
  if (digit(c) || (c == '.' && pos + 1 < sql.size() && digit(sql[pos + 1]))) {
    return {Kind::Number, run_end(sql, pos, number_char)};
  }
  if (c == ':' && pos + 1 < sql.size() && word_start(sql[pos + 1])) {
    return {Kind::HostVariable, run_end(sql, pos + 1, word_char)};
  }
  return {Kind::Symbol, symbol_end(sql, pos)};
}

}  // namespace

std::vector<Token> tokenize(std::string_view sql) {
  std::vector<Token> tokens;
  for (size_t pos = 0; pos < sql.size();) {
    // Each branch of scan takes at least one character, so the loop ends.
    auto [kind, end] = scan(sql, pos);
    tokens.push_back({kind, std::string(sql.substr(pos, end - pos))});
    pos = end;
  }
  return tokens;
}

std::string join(const std::vector<Token>& tokens) {
  std::string sql;
  for (const Token& t : tokens) sql += t.text;
  return sql;
}

size_t next_significant(const std::vector<Token>& tokens, size_t from) {
  while (from < tokens.size() && tokens[from].kind == Kind::Blank) ++from;
  return from;
}

std::optional<size_t> closing_paren(const std::vector<Token>& tokens, size_t open) {
  // Counting starts at `open` itself, which must be a "(": for the tokens of (a(b)) depth runs 1,
  // 2, 1, 0 and the result is 5.
  int depth = 0;
  for (size_t i = open; i < tokens.size(); ++i) {
    if (is_symbol(tokens[i], "(")) ++depth;
    if (is_symbol(tokens[i], ")") && --depth == 0) return i;
  }
  return std::nullopt;
}

bool is_symbol(const Token& token, std::string_view symbol) {
  return token.kind == Kind::Symbol && token.text == symbol;
}

bool same_word(const Token& token, std::string_view word) {
  // A quoted name has another kind, so "select" in double quotes never matches the keyword.
  return token.kind == Kind::Word && same_name(token.text, word);
}

bool same_name(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  }
  return true;
}

bool has_word(std::string_view sql, std::string_view word) {
  for (const Token& t : tokenize(sql)) {
    if (same_word(t, word)) return true;
  }
  return false;
}

bool first_word_is(std::string_view sql, std::string_view word) {
  std::vector<Token> tokens = tokenize(sql);
  size_t first = next_significant(tokens, 0);
  while (first < tokens.size() && is_symbol(tokens[first], "(")) first = next_significant(tokens, first + 1);
  return first < tokens.size() && same_word(tokens[first], word);
}

bool is_write_statement(std::string_view sql) {
  for (auto keyword : {"insert", "update", "delete", "replace"}) {
    if (first_word_is(sql, keyword)) return true;
  }
  return false;
}

}  // namespace rt::sql
