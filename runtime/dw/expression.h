// The expression language of DataWindow objects: literals, column and
// computed-field references, arithmetic, comparisons, `like`, `and`/`or`/`not`,
// and the functions if, rgb, isnull, getrow, ceiling and sum(x for all).
// An expression is parsed once, with its names resolved against the object's
// columns and computed fields, and then evaluated per row over a RowSource.
// A parsed expression is an immutable tree shared by its copies.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/value/value.h"

namespace rt::dw {

// What an expression reads: the rows of one buffer and the computed fields of
// the object those rows belong to. Rows are numbered from 1.
class RowSource {
 public:
  virtual ~RowSource() = default;
  virtual long row_count() const = 0;
  virtual const Value& column_value(long row, int column) const = 0;
  virtual Value computed_value(long row, int computed) const = 0;
};

struct NameRef {
  enum Kind { column, computed } kind = column;
  int index = 0;
};
using NameResolver = std::function<std::optional<NameRef>(std::string_view name)>;

class Expression {
 public:
  // nullopt for a text that is not an expression or names an unknown column;
  // the reason goes to `error` when given.
  static std::optional<Expression> parse(std::string_view text, const NameResolver& names,
                                         std::string* error = nullptr);

  // Arithmetic on a null gives null; comparisons with a null give null,
  // which `if`, `and`, `or` and filters take as false.
  Value evaluate(const RowSource& rows, long row) const;

  struct Node;  // the parsed tree (expression_node.h)

 private:
  explicit Expression(std::shared_ptr<const Node> root) : root_(std::move(root)) {}
  std::shared_ptr<const Node> root_;
};

// The truth of a condition's result: true, or a number other than zero.
bool is_true(const Value& v);

// SQL-style pattern match: % any run of characters, _ one character; letters
// match without regard to ASCII case, as the database's LIKE does.
bool like_match(std::string_view text, std::string_view pattern);

}  // namespace rt::dw
