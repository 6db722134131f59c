// The statement forms that the backends' equivalent rewrites match, read
// from the tokens of a statement already in SQLite's syntax: its significant
// tokens with their parenthesis depth, the terms of a WHERE clause joined by
// AND alone, a membership test in one column of a table, and an UPDATE that
// sets one column to a literal. Each backend's equivalents decide what to
// write in place of a form; this file only finds the forms, so that both
// dialects match exactly the same ones.
#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/sql/sql_tokens.h"

namespace rt::sql::forms {

using Tokens = std::vector<Token>;

// A token that is not blank: where it stands, and how many parentheses are
// open around it (a parenthesis has the depth of what surrounds it).
struct Sig {
  const Token* token;
  size_t index;
  int depth;
};
using Sigs = std::vector<Sig>;

Sigs significant(const Tokens& tokens);

bool word_at(const Sigs& s, size_t i, std::string_view word);
bool symbol_at(const Sigs& s, size_t i, std::string_view symbol);
bool name_at(const Sigs& s, size_t i);
bool any_word(const Token& t, std::initializer_list<std::string_view> words);

// One past a column reference (`a` or `t.a`) starting at `i`; nullopt when none starts there.
std::optional<size_t> column_end(const Sigs& s, size_t i);

// Whether s[from, to) can be read apart from its statement: no parameter,
// no end of statement, and no grouping, ordering, limit, compound or window
// clause at `depth`.
bool stands_alone(const Sigs& s, size_t from, size_t to, int depth);
// The text of the significant tokens [from, to) of `s`, as written.
std::string span(const Tokens& tokens, const Sigs& s, size_t from, size_t to);

// `x [not] in ( select [distinct|all] y from t [where …] )`, the whole of a
// term: the operand, the column listed and the table it is listed from, as
// written, and the list's own condition ("" for none).
struct Membership {
  std::string operand, column, table, condition;
  bool negated = false;
};
// The membership that exactly fills s[from, to); nullopt for any other term
// and for a list whose condition holds a parameter or a clause beyond WHERE.
std::optional<Membership> membership(const Tokens& tokens, const Sigs& s, size_t from, size_t to);

// Replaces each term of each WHERE clause whose terms are joined by AND
// alone (so that a null term keeps a row out as a false one does) by what
// `rewrite` makes of it; a term it gives nullopt for stays.
using TermRewrite = std::function<std::optional<std::string>(const Tokens&, const Sigs&, size_t from, size_t to)>;
void rewrite_where_terms(Tokens& tokens, const TermRewrite& rewrite);

// The terms of `condition` joined by AND at its top level, as written; the
// whole of it as its one term where it joins any by OR, BETWEEN or CASE.
std::vector<std::string> and_terms(const std::string& condition);

// `( select [ifnull (] f ( c ) [, <literal> )] from v where k = t.x )`, f one
// of sum, min, max: a value over the rows of `v` that one row of `t` relates
// to, in a term as `before` (…) `after`.
struct CorrelatedAggregate {
  std::string function, column, fallback, view, key, outer;  // fallback "" without ifnull
  std::string before, subquery, after;                       // the term, the subquery as written
};
// That subquery where it is the term's only one and the term has no
// parameter, correlated with a column of `table`; nullopt for any other term.
std::optional<CorrelatedAggregate> correlated_aggregate(const std::string& term, const std::string& table);

// `update t Set c = <integer or text literal> [Where …]` and nothing more.
struct LiteralUpdate {
  std::string table;
  std::string column;
  Token literal;
  std::string head;       // the statement up to and including the literal
  std::string condition;  // its WHERE condition, "" for none
};
std::optional<LiteralUpdate> literal_update(const Tokens& tokens);
// The update again, its rows narrowed by `guard` ahead of its own condition.
std::string guarded(const LiteralUpdate& update, const std::string& guard);

// A relation's one-column key, "" where it has none or it is unknown.
using KeyOf = std::function<std::string(const std::string& relation)>;
// What stands for an aggregate over the one row `value` is read from.
using JoinedValue = std::function<std::string(const CorrelatedAggregate&, const std::string& value)>;
// The SELECT of the `key` of each row the update changes, narrowed by
// `guard` first; a correlated aggregate over a relation `key_of` finds keyed
// by its correlated column reads one row or none, so it is an outer join on
// that key instead, the joined row's value read through `joined`.
std::string keys_to_update(const LiteralUpdate& update, const std::string& key, const std::string& guard,
                           const KeyOf& key_of, const JoinedValue& joined);

}  // namespace rt::sql::forms
