/*
 * Evaluates a parsed expression tree for one row, fetching column and computed values through a
 * `RowSource`. Operands are evaluated recursively and combined by helpers that carry null through
 * arithmetic and comparisons, while conditions take null as false. `is_true` and `like_match` are
 * also usable on their own, so callers judge a rule's result by the same standard as the evaluator
 * does.
 */
#include "runtime/dw/expression.h"

#include <cctype>
#include <vector>

#include "runtime/dw/expression_node.h"
#include "runtime/dw/value_rules.h"

namespace rt::dw {

namespace {

using Node = Expression::Node;
using Kind = Node::Kind;
using Op = Node::Op;

// Strings are parsed and booleans count as 1 or 0; nullopt covers both null and values with no
// numeric reading, so callers treat the two alike.
std::optional<Decimal> number_of(const Value& v) {
  if (v.is_null()) return std::nullopt;
  if (is_number(v)) return v.as_decimal();
  if (v.type() == Type::String) return Decimal::parse(v.as_string());
  if (v.type() == Type::Boolean) return Decimal(v.as_bool() ? 1 : 0);
  return std::nullopt;
}

Value arithmetic(Op op, const Value& a, const Value& b) {
  // Only two strings are joined: "1" + "2" gives "12", but "1" + 2 goes on to the numeric path and
  // gives 3.
  if (op == Op::add && a.type() == Type::String && b.type() == Type::String) return concat(a, b);
  auto x = number_of(a), y = number_of(b);
  if (!x || !y) return Value::null(Type::Decimal);
  switch (op) {
    case Op::add:
      return Value(*x + *y);
    case Op::subtract:
      return Value(*x - *y);
    case Op::multiply:
      return Value(*x * *y);
    default: {
      // A division without a result yields null rather than an error.
      auto q = divide(*x, *y);
      return q ? Value(*q) : Value::null(Type::Decimal);
    }
  }
}

Value comparison(Op op, const Value& a, const Value& b) {
  if (a.is_null() || b.is_null()) return Value::null(Type::Boolean);
  int c = compare_values(a, b);
  switch (op) {
    case Op::equal:
      return Value(c == 0);
    case Op::not_equal:
      return Value(c != 0);
    case Op::less:
      return Value(c < 0);
    case Op::greater:
      return Value(c > 0);
    case Op::less_equal:
      return Value(c <= 0);
    default:
      return Value(c >= 0);
  }
}

// The whole part is raised by one only when it lies below the value: 1.2 gives 1, which is less,
// so 2; an exact 2 stays 2.
Value ceiling_of(const Value& v) {
  auto d = number_of(v);
  if (!d) return Value::null(Type::Decimal);
  Decimal whole = Decimal(d->to_long());
  return Value(whole < *d ? whole + Decimal(1) : whole);
}

long colour_part(const Value& v) {
  auto d = number_of(v);
  return d ? static_cast<long>(d->to_long()) : 0;
}

// Code points of a UTF-8 text, ASCII letters folded to lower case.
std::vector<char32_t> folded(std::string_view s) {
  std::vector<char32_t> out;
  for (size_t i = 0; i < s.size();) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    // The lead byte's high bits give the sequence length: 110 means two bytes, 1110 three, and
    // everything else from 0x80 up is taken as four.
    int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : 4;
    char32_t cp = len == 1 ? c : (c & (0x7F >> len));
    // The mask above keeps the lead byte's payload and each following byte adds six bits: E5 AE 8B
    // gives 5, then 0x16E, then 0x5B8B. The size test stops a sequence cut off at the end of the
    // text from being read past it.
    for (int k = 1; k < len && i + k < s.size(); ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    out.push_back(cp < 0x80 ? static_cast<char32_t>(std::tolower(static_cast<int>(cp))) : cp);
    i += len;
  }
  return out;
}

// Holds a reference to the rows, so an evaluator must not outlive them; here each one is a
// temporary used for a single evaluation.
class Evaluator {
 public:
  Evaluator(const RowSource& rows, long row) : rows_(rows), row_(row) {}

  Value eval(const Node& n) const {
    switch (n.kind) {
      case Kind::literal:
        return n.literal;
      case Kind::column:
        return rows_.column_value(row_, n.index);
      case Kind::computed:
        return rows_.computed_value(row_, n.index);
      case Kind::negate:
        // Negation is subtraction from zero, so it shares the null and text handling of
        // `arithmetic`.
        return arithmetic(Op::subtract, Value(Decimal(0)), eval(*n.args[0]));
      case Kind::binary:
        return binary(n);
      case Kind::logical_not:
        return logical_not(eval(*n.args[0]));
      case Kind::logical_and:
        // Both sides pass through `is_true`, so the result is not null even for null operands, and
        // the right side is skipped once the left one decides.
        return Value(is_true(eval(*n.args[0])) && is_true(eval(*n.args[1])));
      case Kind::logical_or:
        return Value(is_true(eval(*n.args[0])) || is_true(eval(*n.args[1])));
      case Kind::like:
        return like(eval(*n.args[0]), eval(*n.args[1]));
      case Kind::call_if:
        // Only the chosen branch is evaluated, and a null condition takes the else branch.
        return is_true(eval(*n.args[0])) ? eval(*n.args[1]) : eval(*n.args[2]);
      default:
        return function(n);
    }
  }

 private:
  Value binary(const Node& n) const {
    Value a = eval(*n.args[0]), b = eval(*n.args[1]);
    // Relies on the order of the `Op` values: arithmetic operators up to `divide`, comparisons
    // after it. A new operator has to be placed on the right side of that boundary.
    return n.op <= Op::divide ? arithmetic(n.op, a, b) : comparison(n.op, a, b);
  }

  Value function(const Node& n) const {
    switch (n.kind) {
      case Kind::rgb:
        // Red is the lowest byte: rgb(255, 128, 0) is 255 + 256 * 128 = 33023. A part that is null
        // or not numeric counts as 0, and parts are not limited to 255.
        return Value(colour_part(eval(*n.args[0])) + 256 * colour_part(eval(*n.args[1])) +
                     65536 * colour_part(eval(*n.args[2])));
      case Kind::isnull:
        return Value(eval(*n.args[0]).is_null());
      case Kind::getrow:
        return Value(row_);
      case Kind::ceiling:
        return ceiling_of(eval(*n.args[0]));
      default:
        return sum(*n.args[0]);
    }
  }

  // Null stays null, so the negation of a comparison with a null operand is still not true.
  static Value logical_not(const Value& v) {
    if (v.is_null()) return Value::null(Type::Boolean);
    return Value(!is_true(v));
  }

  static Value like(const Value& text, const Value& pattern) {
    if (text.is_null() || pattern.is_null()) return Value::null(Type::Boolean);
    return Value(like_match(general_text(text), general_text(pattern)));
  }

  // Nulls add nothing; no rows (or only nulls) sum to 0.
  Value sum(const Node& arg) const {
    Decimal total;
    // Walks all rows whatever the current one is, with a fresh evaluator per row so that row
    // references inside the argument follow `r`. Evaluating a sum for every row therefore costs
    // the square of the row count.
    for (long r = 1; r <= rows_.row_count(); ++r) {
      auto d = number_of(Evaluator(rows_, r).eval(arg));
      if (d) total = total + *d;
    }
    return Value(total);
  }

  const RowSource& rows_;
  long row_;
};

}  // namespace

Value Expression::evaluate(const RowSource& rows, long row) const { return Evaluator(rows, row).eval(*root_); }

// Null, zero and text that is not a number are all false, so "abc" and "0" both fail a condition.
bool is_true(const Value& v) {
  if (v.is_null()) return false;
  if (v.type() == Type::Boolean) return v.as_bool();
  auto d = number_of(v);
  return d && *d != Decimal(0);
}

bool like_match(std::string_view text, std::string_view pattern) {
  std::vector<char32_t> t = folded(text), p = folded(pattern);
  // `star` is the last `%` passed in the pattern and `mark` the text position up to which it has
  // absorbed characters; both serve the retry below.
  size_t ti = 0, pi = 0, star = std::string_view::npos, mark = 0;
  while (ti < t.size()) {
    if (pi < p.size() && (p[pi] == U'_' || p[pi] == t[ti])) {
      ++ti;
      ++pi;
    } else if (pi < p.size() && p[pi] == U'%') {
      star = pi++;
      mark = ti;
    } else if (star != std::string_view::npos) {
      // On a mismatch the last `%` takes one more character and matching resumes just after it.
      // For "aab" against "%ab", the first "a" matches, "b" fails on the second "a", and the retry
      // from there succeeds. Retrying only the latest `%` avoids recursion.
      pi = star + 1;
      ti = ++mark;
    } else {
      return false;
    }
  }
  while (pi < p.size() && p[pi] == U'%') ++pi;
  // The text is used up here, so the match holds only if nothing but `%` was left of the pattern.
  return pi == p.size();
}

}  // namespace rt::dw
