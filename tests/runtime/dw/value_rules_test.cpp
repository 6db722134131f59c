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

// What a column stores as it is: decimals by their significant digits and
// places (trailing zeros of the fraction count for neither), texts by
// characters, not bytes.
TEST(FitsColumn, TakesWhatTheColumnStoresExactly) {
  struct Case {
    Value v;
    int places, width;
    bool fits;
  } cases[] = {
      {dec("999999999999999"), 0, 0, true},
      {dec("1000000000000000"), 0, 0, false},
      {dec("-12345678901234.5"), 2, 0, true},
      {dec("0.000000000000001"), 15, 0, true},
      {dec("1.500"), 1, 0, true},
      {dec("1.55"), 1, 0, false},
      {dec("0.0000"), 0, 0, true},
      {dec("12499999999999987.5"), 2, 0, false},
      {dec("1.000000000000000000"), 0, 0, true},
      {dec("-123456789012345678901"), 0, 0, false},
      {dec("123456789012345678.000000000000000000"), -1, 0, false},
      {Value("已结算"), -1, 3, true},
      {Value("已结算"), -1, 2, false},
      {Value("abc"), -1, 0, true},
      {Value::null(Type::Decimal), 0, 0, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(fits_column(c.v, c.places, c.width), c.fits) << c.v.debug() << " places " << c.places;
  }
}

}  // namespace
}  // namespace rt::dw
