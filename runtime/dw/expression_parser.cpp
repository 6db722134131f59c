// Recursive-descent parser of the expression language. Precedence, lowest
// first: or, and, not, comparison and like, + and -, * and /, unary minus.
// A syntax error records its reason and yields a null node, which every
// rule passes on.
#include <cctype>
#include <vector>

#include "runtime/dw/expression_node.h"

namespace rt::dw {

namespace {

using Node = Expression::Node;
using Kind = Node::Kind;
using Op = Node::Op;
using NodePtr = std::unique_ptr<Node>;

// For a string the text is the unquoted content, and for a bad token it is what the error message
// will quote. pos is the zero-based offset where the token starts.
struct Token {
  enum Type { number, string, name, symbol, end, bad } type = end;
  std::string text;
  size_t pos = 0;
};

// The cast matters: the ctype functions are undefined for a negative char, which bytes above 127
// can be.
bool is_digit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }
bool name_char(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

std::string lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Good for one pass, since tokens() moves pos_ to the end. It views the text without copying it,
// while the tokens own their strings and may outlive it.
class Lexer {
 public:
  explicit Lexer(std::string_view text) : text_(text) {}

  // Ends with an `end` token, or with a `bad` one at the first unreadable character.
  std::vector<Token> tokens() {
    std::vector<Token> out;
    for (skip_blanks(); pos_ < text_.size(); skip_blanks()) {
      out.push_back(next());
      if (out.back().type == Token::bad) return out;
    }
    out.push_back({Token::end, "end of text", pos_});
    return out;
  }

 private:
  void skip_blanks() {
    while (pos_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[pos_]))) ++pos_;
  }

  Token next() {
    char c = text_[pos_];
    if (c == '\'' || c == '"') return quoted(c);
    // A point starts a number only when a digit follows, so .5 is a number and a lone point is a
    // bad token.
    bool number = is_digit(c) || (c == '.' && pos_ + 1 < text_.size() && is_digit(text_[pos_ + 1]));
    // Takes every digit and point in a row, so 1.2.3 is one token, left for Decimal::parse to
    // judge. This test must precede the name test, because name_char accepts digits too.
    if (number) return run(Token::number, [](char ch) { return is_digit(ch) || ch == '.'; });
    if (name_char(c)) return run(Token::name, name_char);
    return symbol();
  }

  template <typename Pred>
  Token run(Token::Type type, Pred in_token) {
    size_t start = pos_;
    while (pos_ < text_.size() && in_token(text_[pos_])) ++pos_;
    return {type, std::string(text_.substr(start, pos_ - start)), start};
  }

  // A doubled quote inside stands for one quote.
  Token quoted(char quote) {
    // Keeps the offset of the opening quote, where an unterminated text is reported. The other
    // kind of quote is an ordinary character inside.
    size_t start = pos_++;
    std::string value;
    while (pos_ < text_.size()) {
      char c = text_[pos_++];
      if (c != quote) {
        value += c;
      } else if (pos_ < text_.size() && text_[pos_] == quote) {
        value += quote;
        ++pos_;
      } else {
        return {Token::string, value, start};
      }
    }
    return {Token::bad, "unterminated text", start};
  }

  Token symbol() {
    // Pairs are tried before single characters; otherwise <= would come out as < and then =. A
    // lone ! is in neither list and ends the lexing.
    static const char* two[] = {"<>", "<=", ">=", "!=", "=="};
    for (const char* s : two) {
      if (text_.substr(pos_, 2) == s) {
        pos_ += 2;
        return {Token::symbol, s, pos_ - 2};
      }
    }
    std::string one(1, text_[pos_]);
    if (std::string_view("+-*/(),=<>").find(one) == std::string_view::npos) return {Token::bad, one, pos_};
    return {Token::symbol, one, pos_++};
  }

  std::string_view text_;
  size_t pos_ = 0;
};

// Returns null if an operand is null, which is how a failure deep in the text travels up without a
// check in each rule. With no operands the result is never null, so literal() and reference() can
// use it directly.
NodePtr make(Kind kind, std::vector<NodePtr> args = {}, Op op = Op::add) {
  for (const auto& a : args) {
    if (!a) return nullptr;
  }
  auto n = std::make_unique<Node>();
  n->kind = kind;
  n->op = op;
  n->args = std::move(args);
  return n;
}

// Operands are pushed one by one because an initializer list would have to copy the unique_ptrs.
NodePtr make1(Kind kind, NodePtr a) {
  std::vector<NodePtr> args;
  args.push_back(std::move(a));
  return make(kind, std::move(args));
}

NodePtr make2(Kind kind, Op op, NodePtr a, NodePtr b) {
  std::vector<NodePtr> args;
  args.push_back(std::move(a));
  args.push_back(std::move(b));
  return make(kind, std::move(args), op);
}

struct Function {
  const char* name;
  Kind kind;
  size_t arity;
};

// Names are in lower case, since parse_call receives the name already lowered. The arity of sum
// counts only its expression, not the words "for all".
constexpr Function kFunctions[] = {{"if", Kind::call_if, 3},      {"rgb", Kind::rgb, 3},
                                   {"isnull", Kind::isnull, 1},   {"getrow", Kind::getrow, 0},
                                   {"ceiling", Kind::ceiling, 1}, {"sum", Kind::sum, 1}};

struct Comparison {
  const char* symbol;
  Op op;
};

// The order is free here: the lexer has already chosen the longest symbol and accept_symbol
// compares the whole token.
constexpr Comparison kComparisons[] = {{"=", Op::equal},      {"==", Op::equal},      {"<>", Op::not_equal},
                                       {"!=", Op::not_equal}, {"<=", Op::less_equal}, {">=", Op::greater_equal},
                                       {"<", Op::less},       {">", Op::greater}};

// One token of lookahead and no backtracking. Each rule leaves at_ on the first token it does not
// use, and the caller decides whether that token may stand there.
class Parser {
 public:
  Parser(std::vector<Token> tokens, const NameResolver& names) : tokens_(std::move(tokens)), names_(names) {}

  NodePtr parse_all(std::string& error) {
    NodePtr n = parse_or();
    // A complete expression followed by more tokens is an error: in "1 2" the rules stop after 1
    // and the 2 is reported.
    if (n && peek().type != Token::end) n = fail("unexpected '" + peek().text + "'");
    error = error_;
    return n;
  }

 private:
  // Needs no bounds check: the list closes with an end token, and at_ moves only past names,
  // symbols, numbers and strings.
  const Token& peek() const { return tokens_[at_]; }
  bool is_keyword(std::string_view word) const { return peek().type == Token::name && lower(peek().text) == word; }
  bool is_symbol(std::string_view s) const { return peek().type == Token::symbol && peek().text == s; }
  // Moves on only when the word matches, so a failed try leaves the token for the next
  // alternative.
  bool accept_keyword(std::string_view word) { return is_keyword(word) && (++at_, true); }
  bool accept_symbol(std::string_view s) { return is_symbol(s) && (++at_, true); }

  NodePtr fail(const std::string& what) {
    // The first reason is kept; a later failure does not overwrite it.
    if (error_.empty()) error_ = what + " at " + std::to_string(peek().pos);
    return nullptr;
  }

  NodePtr parse_or() {
    NodePtr n = parse_and();
    while (n && accept_keyword("or")) n = make2(Kind::logical_or, Op::add, std::move(n), parse_and());
    return n;
  }

  NodePtr parse_and() {
    NodePtr n = parse_not();
    while (n && accept_keyword("and")) n = make2(Kind::logical_and, Op::add, std::move(n), parse_not());
    return n;
  }

  NodePtr parse_not() {
    // The operand is parsed at this level again, so "not not a" works and "not a = b" means not (a
    // = b).
    if (accept_keyword("not")) return make1(Kind::logical_not, parse_not());
    return parse_comparison();
  }

  NodePtr parse_comparison() {
    NodePtr n = parse_sum();
    if (!n) return n;
    if (accept_keyword("like")) return make2(Kind::like, Op::equal, std::move(n), parse_sum());
    // At most one comparison is taken, not a chain: in "1 < 2 < 3" the second < is left over and
    // rejected by the caller.
    for (const auto& c : kComparisons) {
      if (accept_symbol(c.symbol)) return make2(Kind::binary, c.op, std::move(n), parse_sum());
    }
    return n;
  }

  NodePtr parse_sum() {
    NodePtr n = parse_product();
    // Looping with the result so far as left operand groups to the left: 10 - 3 - 2 becomes (10 -
    // 3) - 2, which is 5. Recursion on the right would give 9.
    while (n) {
      if (accept_symbol("+"))
        n = make2(Kind::binary, Op::add, std::move(n), parse_product());
      else if (accept_symbol("-"))
        n = make2(Kind::binary, Op::subtract, std::move(n), parse_product());
      else
        break;
    }
    return n;
  }

  NodePtr parse_product() {
    NodePtr n = parse_unary();
    while (n) {
      if (accept_symbol("*"))
        n = make2(Kind::binary, Op::multiply, std::move(n), parse_unary());
      else if (accept_symbol("/"))
        n = make2(Kind::binary, Op::divide, std::move(n), parse_unary());
      else
        break;
    }
    return n;
  }

  NodePtr parse_unary() {
    // A plus sign leaves no node. Signs bind tighter than * and /, so -2 * 3 is (-2) * 3, and 2 *
    // -3 needs no brackets.
    if (accept_symbol("+")) return parse_unary();
    if (accept_symbol("-")) return make1(Kind::negate, parse_unary());
    return parse_primary();
  }

  NodePtr parse_primary() {
    const Token& t = peek();
    if (t.type == Token::number) return literal_number();
    if (t.type == Token::string) return literal(Value(tokens_[at_++].text));
    if (accept_symbol("(")) {
      // Brackets start again at the lowest precedence, so any expression may stand inside.
      NodePtr n = parse_or();
      return n && expect(")") ? std::move(n) : nullptr;
    }
    if (t.type != Token::name) return fail("unexpected '" + t.text + "'");
    std::string name = tokens_[at_++].text;
    // A name directly before a bracket is a function, even if a column has the same name. Function
    // names lose their case here; column names reach the resolver as written.
    if (is_symbol("(")) return parse_call(lower(name));
    return reference(name);
  }

  bool expect(std::string_view s) {
    if (accept_symbol(s)) return true;
    fail("expected '" + std::string(s) + "'");
    return false;
  }

  NodePtr literal(Value v) {
    auto n = make(Kind::literal);
    n->literal = std::move(v);
    return n;
  }

  NodePtr literal_number() {
    auto d = Decimal::parse(peek().text);
    if (!d) return fail("bad number '" + peek().text + "'");
    ++at_;
    return literal(Value(*d));
  }

  NodePtr reference(const std::string& name) {
    auto ref = names_(name);
    if (!ref) {
      // Steps back onto the name so that fail reports its position, not that of the token after
      // it.
      --at_;
      return fail("unknown name '" + name + "'");
    }
    auto n = make(ref->kind == NameRef::column ? Kind::column : Kind::computed);
    n->index = ref->index;
    return n;
  }

  NodePtr parse_call(const std::string& fn) {
    for (const auto& f : kFunctions) {
      if (fn == f.name) return call(f);
    }
    --at_;
    return fail("unknown function '" + fn + "'");
  }

  NodePtr call(const Function& f) {
    // parse_primary has already seen this bracket, so the call just consumes it.
    accept_symbol("(");
    std::vector<NodePtr> args;
    // Stops at the arity, so a surplus argument is reported as a missing closing bracket, while
    // too few arguments reach the count check below.
    while (!is_symbol(")") && args.size() < f.arity) {
      if (!args.empty() && !expect(",")) return nullptr;
      args.push_back(parse_or());
      if (!args.back()) return nullptr;
    }
    // The only range a sum takes is the whole primary buffer.
    if (f.kind == Kind::sum && accept_keyword("for") && !accept_keyword("all")) return fail("expected 'all'");
    if (!expect(")")) return nullptr;
    if (args.size() != f.arity) return fail(std::string("wrong number of arguments to ") + f.name);
    return make(f.kind, std::move(args));
  }

  std::vector<Token> tokens_;
  size_t at_ = 0;
  // Only a reference: the resolver must live as long as the parser, which parse ensures by using
  // the parser within one expression.
  const NameResolver& names_;
  std::string error_;
};

}  // namespace

std::optional<Expression> Expression::parse(std::string_view text, const NameResolver& names, std::string* error) {
  std::vector<Token> tokens = Lexer(text).tokens();
  std::string reason;
  NodePtr root;
  // A bad token ends the list, so looking at the last one is enough. Such text never reaches the
  // parser, whose rules do not expect bad tokens.
  if (tokens.back().type == Token::bad) {
    reason = "unexpected '" + tokens.back().text + "' at " + std::to_string(tokens.back().pos);
  } else {
    root = Parser(std::move(tokens), names).parse_all(reason);
  }
  if (!root) {
    // For "1 +" the error reads: unexpected 'end of text' at 3 in "1 +".
    if (error) *error = reason + " in \"" + std::string(text) + "\"";
    return std::nullopt;
  }
  return Expression(std::shared_ptr<const Node>(std::move(root)));
}

}  // namespace rt::dw
