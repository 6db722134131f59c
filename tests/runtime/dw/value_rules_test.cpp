#include "runtime/dw/value_rules.h"

#include <gtest/gtest.h>

namespace rt::dw {
namespace {

Value dec(const char* text) { return Value(*Decimal::parse(text)); }

// The one ordering of sorts and comparisons; decimals of any scale compare by value.
TEST(CompareValues, OrdersByValueWithNullsFirst) {
  struct Case {
    Value a, b;
    int expected;
  } cases[] = {
      {dec("1.5"), dec("1.50"), 0},
      {dec("1.234"), dec("1.3"), -1},
      {dec("-0.5"), dec("-0.45"), -1},
      {dec("2"), dec("1.999999999999999999"), 1},
      {dec("123456789012345678901.5"), dec("123456789012345678901.25"), 1},
      {dec("-123456789012345678901"), dec("1.5"), -1},
      {dec("99999999999999999999"), dec("99999999999999999999.000"), 0},
      {dec("0"), dec("-0.0"), 0},
      {Value(3L), dec("2.75"), 1},
      {Value(2), dec("2.0"), 0},
      {Value::null(Type::Decimal), dec("-5"), -1},
      {Value::null(Type::Decimal), Value::null(Type::Decimal), 0},
      {Value("G10"), Value("G9"), -1},
      {Value(DateTime{{2026, 3, 1}, {0, 0, 0, 0}}), Value(Date{2026, 3, 1}), 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(compare_values(c.a, c.b), c.expected) << c.a.debug() << " with " << c.b.debug();
    EXPECT_EQ(compare_values(c.b, c.a), -c.expected) << c.b.debug() << " with " << c.a.debug();
  }
}

}  // namespace
}  // namespace rt::dw
