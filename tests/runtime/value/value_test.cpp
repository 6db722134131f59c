#include "runtime/value/value.h"

#include <gtest/gtest.h>

#include "runtime/call_failed.h"

namespace rt {
namespace {

TEST(ValueTypes, EveryValueCarriesItsTypeEvenWhenNull) {
  struct Case {
    Value value;
    Type type;
  } cases[] = {
      {Value(), Type::String},
      {Value("a"), Type::String},
      {Value(1), Type::Integer},
      {Value(1L), Type::Long},
      {Value(Decimal(1)), Type::Decimal},
      {Value(Date{}), Type::Date},
      {Value(Time{}), Type::Time},
      {Value(DateTime{}), Type::DateTime},
      {Value(true), Type::Boolean},
      {Value::null(Type::DateTime), Type::DateTime},
  };
  for (const auto& c : cases) EXPECT_EQ(c.value.type(), c.type) << c.value.debug();
  EXPECT_TRUE(Value().is_null());
  EXPECT_FALSE(Value("").is_null());
}

TEST(ValueAccess, ConvertsBetweenNumbersOnlyWithoutLoss) {
  EXPECT_EQ(Value(Decimal(12)).as_long(), 12);
  EXPECT_EQ(Value(7).as_decimal(), Decimal(7));
  EXPECT_THROW(Value(*Decimal::parse("1.5")).as_long(), CallFailed);
  EXPECT_THROW(Value("1").as_long(), CallFailed);
  EXPECT_THROW(Value(1).as_string(), CallFailed);
  EXPECT_THROW(Value::null(Type::String).as_string(), CallFailed);
  EXPECT_EQ(Value(Date{2026, 3, 1}).as_datetime(), (DateTime{{2026, 3, 1}, {}}));
}

TEST(ValueEquality, NumbersCompareByValueAcrossTypesAndNullsByType) {
  EXPECT_EQ(Value(1), Value(*Decimal::parse("1.000")));
  EXPECT_EQ(Value(1), Value(1L));
  EXPECT_NE(Value("1"), Value(1));
  EXPECT_NE(Value(Date{2026, 3, 1}), Value(DateTime{{2026, 3, 1}, {}}));
  EXPECT_EQ(Value::null(Type::Date), Value::null(Type::Date));
  EXPECT_NE(Value::null(Type::Date), Value::null(Type::String));
  EXPECT_NE(Value(""), Value::null(Type::String));
}

TEST(ValueDebug, ShowsNullAndNormalizedDecimals) {
  EXPECT_EQ(Value::null(Type::Decimal).debug(), "null");
  EXPECT_EQ(Value(*Decimal::parse("2.500")).debug(), "2.5");
  EXPECT_EQ(Value(DateTime{{2026, 3, 1}, {23, 59, 59, 500000}}).debug(), "2026-03-01 23:59:59.500000");
  EXPECT_EQ(Value(false).debug(), "false");
}

TEST(MissingText, IsEmptyOrNull) {
  EXPECT_TRUE(is_missing_text(Value("")));
  EXPECT_TRUE(is_missing_text(Value::null(Type::String)));
  EXPECT_TRUE(is_missing_text(Value::null(Type::Decimal)));
  EXPECT_FALSE(is_missing_text(Value(" ")));
  EXPECT_TRUE(isnull(Value::null(Type::Long)));
}

}  // namespace
}  // namespace rt
