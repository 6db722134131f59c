/*
 * Turns one statement into the server's syntax by editing a single token list in place. SQLite's
 * dialect runs first, then the equivalent forms when asked for, then parameter numbering, then
 * renaming. The equivalent forms must precede numbering, because their matching recognises a
 * parameter as a bare `?`. Both public functions share this path and differ only in whether the
 * equivalent forms are applied.
 */
#include "runtime/sql/postgres_dialect.h"

#include "runtime/sql/postgres_equivalents.h"
#include "runtime/sql/sql_tokens.h"
#include "runtime/sql/sqlite_dialect.h"

namespace rt::sql {
namespace {

using Kind = Token::Kind;
using Tokens = std::vector<Token>;

bool followed_by(const Tokens& tokens, size_t i, std::string_view word) {
  size_t next = next_significant(tokens, i + 1);
  return next < tokens.size() && same_word(tokens[next], word);
}

// `? IS [NOT] NULL`: the parameter's only use, so any type will do.
bool only_tested_for_null(const Tokens& tokens, size_t i) {
  if (!followed_by(tokens, i, "is")) return false;
  size_t is = next_significant(tokens, i + 1);
  size_t next = next_significant(tokens, is + 1);
  if (next < tokens.size() && same_word(tokens[next], "not")) next = next_significant(tokens, next + 1);
  return next < tokens.size() && same_word(tokens[next], "null");
}

void number_parameters(Tokens& tokens) {
  int number = 0;
  for (size_t i = 0; i < tokens.size(); ++i) {
    if (!is_symbol(tokens[i], "?")) continue;
    std::string parameter = "$";
    parameter += std::to_string(++number);
    // Numbers follow textual order: `a = ? and ? is null` becomes `a = $1 and CAST($2 AS text) is
    // null`.
    tokens[i].text = only_tested_for_null(tokens, i) ? "CAST(" + parameter + " AS text)" : parameter;
  }
}

void rename_functions_and_operators(Tokens& tokens) {
  for (size_t i = 0; i < tokens.size(); ++i) {
    // The parenthesis is required so that a column that happens to be called ifnull keeps its
    // name.
    if (same_word(tokens[i], "ifnull") && next_significant(tokens, i + 1) < tokens.size() &&
        is_symbol(tokens[next_significant(tokens, i + 1)], "(")) {
      tokens[i].text = "coalesce";
    } else if (same_word(tokens[i], "like")) {
      tokens[i].text = "ILIKE";
    }
  }
}

std::string in_server_words(const std::string& sql, bool equivalents, const PrimaryKeyOf& key_of) {
  Tokens tokens = tokenize(sqlite_syntax(sql));
  if (equivalents) use_server_equivalents(tokens, key_of);
  number_parameters(tokens);
  rename_functions_and_operators(tokens);
  return join(tokens);
}

}  // namespace

std::string translate_for_postgres(const std::string& sql, const PrimaryKeyOf& key_of) {
  return in_server_words(sql, true, key_of);
}

std::string postgres_syntax(const std::string& sql) { return in_server_words(sql, false, {}); }

}  // namespace rt::sql
