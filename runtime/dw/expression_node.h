// The parsed tree of an Expression, shared by the parser and the evaluator
// only. Nodes own their operands.
#pragma once

#include <memory>
#include <vector>

#include "runtime/dw/expression.h"

namespace rt::dw {

struct Expression::Node {
  enum class Kind {
    literal,
    column,
    computed,
    negate,
    logical_not,
    binary,
    logical_and,
    logical_or,
    like,
    call_if,
    rgb,
    isnull,
    getrow,
    ceiling,
    sum,
  };
  enum class Op { add, subtract, multiply, divide, equal, not_equal, less, greater, less_equal, greater_equal };

  Kind kind = Kind::literal;
  Op op = Op::add;
  Value literal;
  int index = 0;  // column or computed field
  std::vector<std::unique_ptr<Node>> args;
};

}  // namespace rt::dw
