// A lexer for statement texts, just fine enough for the dialect layer: it
// tells quoted literals, identifiers, host variables and punctuation apart so
// that rewrites never touch the inside of a literal. Joining the texts of the
// tokens gives back the statement unchanged.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rt::sql {

struct Token {
  enum class Kind { Blank, Literal, QuotedName, Word, Number, HostVariable, Symbol };
  Kind kind;
  std::string text;
};

std::vector<Token> tokenize(std::string_view sql);
std::string join(const std::vector<Token>& tokens);

// Index of the next token at or after `from` that is not blank; tokens.size() if none.
size_t next_significant(const std::vector<Token>& tokens, size_t from);
// Index of the ")" that closes the "(" at `open`; nullopt when it is unbalanced.
std::optional<size_t> closing_paren(const std::vector<Token>& tokens, size_t open);
bool is_symbol(const Token& token, std::string_view symbol);
bool same_word(const Token& token, std::string_view word);  // case-insensitive
bool same_name(std::string_view a, std::string_view b);     // case-insensitive
// Whether any word of `sql` outside its literals is `word`.
bool has_word(std::string_view sql, std::string_view word);

// The statement's first keyword, case-insensitive, after blanks and opening parentheses.
bool first_word_is(std::string_view sql, std::string_view word);
// True for INSERT, UPDATE, DELETE and REPLACE: the statements that need the write lock.
bool is_write_statement(std::string_view sql);

}  // namespace rt::sql
