/*
 * Pins down the exact decimal arithmetic: parsing, scale, rounding, comparison, overflow and
 * conversion to long. Tests compare str() where the number of places matters, since equality
 * between decimals ignores the scale. Bad text and division by zero give an empty optional,
 * whereas a result too large throws CallFailed.
 */
#include <gtest/gtest.h>

#include <limits>

#include "runtime/call_failed.h"
#include "runtime/value/value.h"

namespace rt {
namespace {

// Throws on a bad literal, so a typing error in a test is reported with its text instead of
// dereferencing an empty optional.
Decimal dec(std::string_view text) {
  auto d = Decimal::parse(text);
  if (!d) throw std::invalid_argument(std::string(text));
  return *d;
}

// The scale is the number of digits written after the point, so "-0.50" keeps 2 and "5." has 0.
// Eighteen places is the most accepted.
TEST(DecimalParse, AcceptsPlainDigitsAndKeepsTheScale) {
  struct Case {
    const char* text;
    const char* str;
    int scale;
  } cases[] = {
      {"12", "12", 0},
      {"-0.50", "-0.50", 2},
      {" 3.125 ", "3.125", 3},
      {"+7", "7", 0},
      {".5", "0.5", 1},
      {"5.", "5", 0},
      {"0.000000000000000001", "0.000000000000000001", 18},
      {"123456789012345678.123456789012345678", "123456789012345678.123456789012345678", 18},
  };
  for (const auto& c : cases) {
    auto d = Decimal::parse(c.text);
    ASSERT_TRUE(d) << c.text;
    EXPECT_EQ(d->str(), c.str) << c.text;
    EXPECT_EQ(d->scale(), c.scale) << c.text;
  }
}

// The last two texts fail on size alone: one has nineteen places, the other more digits than a
// decimal can hold.
TEST(DecimalParse, RefusesWhatIsNotAPlainNumber) {
  for (const char* text : {"", " ", "-", ".", "1e3", "1.2.3", "12a", "一", "0.0000000000000000001",
                           "9999999999999999999999999999999999999999"}) {
    EXPECT_FALSE(Decimal::parse(text)) << text;
  }
}

// In binary doubles 0.7 + 0.1 falls just short of 0.8, and ten times 0.1 just short of 1.
TEST(DecimalArithmetic, IsExactWhereBinaryFloatingPointIsNot) {
  EXPECT_EQ(dec("0.7") + dec("0.1"), dec("0.8"));
  EXPECT_EQ((dec("0.7") + dec("0.1")).str(), "0.8");
  EXPECT_EQ((dec("0.3") - dec("0.1")).str(), "0.2");
  EXPECT_EQ((dec("1.005") * Decimal(100)).str(), "100.500");
  Decimal sum;
  for (int i = 0; i < 10; ++i) sum = sum + dec("0.1");
  EXPECT_EQ(sum, Decimal(1));
}

// The scales of the factors add up: 3 and 2 places give 5, hence the trailing zero in 83.69910. In
// the last case 10 and 9 places would give 19, so the exact product 0.0000000000000000015 is
// rounded half up to end in 2.
TEST(DecimalArithmetic, ProductKeepsTheFactorsPlaces) {
  EXPECT_EQ((dec("12.345") * dec("6.78")).str(), "83.69910");
  EXPECT_EQ((dec("-1.50") * dec("2.00")).str(), "-3.0000");
  EXPECT_EQ((dec("0.000000001") * dec("0.000000001")).str(), "0.000000000000000001");
  // Beyond 18 places the product is rounded to 18.
  EXPECT_EQ((dec("0.0000000005") * dec("0.000000003")).str(), "0.000000000000000002");
}

// A quotient carries no trailing zeros, so 1/4 is "0.25" and not eighteen places long. A zero
// divisor is recognised at any scale, as "0.00" shows.
TEST(DecimalArithmetic, DivisionRoundsAtEighteenPlacesAndRefusesZero) {
  struct Case {
    const char* a;
    const char* b;
    const char* quotient;
  } cases[] = {
      {"1", "4", "0.25"},
      {"10", "2", "5"},
      {"2", "3", "0.666666666666666667"},
      {"-2", "3", "-0.666666666666666667"},
      {"1", "0.001", "1000"},
      {"123456789012345678", "0.5", "246913578024691356"},
  };
  for (const auto& c : cases) {
    auto q = divide(dec(c.a), dec(c.b));
    ASSERT_TRUE(q) << c.a << "/" << c.b;
    EXPECT_EQ(q->str(), c.quotient) << c.a << "/" << c.b;
  }
  EXPECT_FALSE(divide(Decimal(1), dec("0.00")));
}

// The value is close to the largest that fits, so doubling it fails. Adding 0.5 fails too,
// although the sum is hardly larger, because one decimal place needs one more digit than there is
// room for.
TEST(DecimalArithmetic, OverflowFailsInsteadOfWrapping) {
  Decimal big = dec("99999999999999999999999999999999999999");
  EXPECT_THROW(big + big, CallFailed);
  EXPECT_THROW(big * Decimal(2), CallFailed);
  EXPECT_THROW(big.rounded(0) + dec("0.5"), CallFailed);
}

// Places are held within 0 and 18: -1 acts as 0 and 19 as 18. Rounding to more places pads with
// zeros, and a carry may lengthen the whole part, as from 9.9999 to 10.000.
TEST(DecimalRounding, RoundsHalfAwayFromZeroToTheGivenPlaces) {
  struct Case {
    const char* value;
    int places;
    const char* rounded;
  } cases[] = {
      {"2.345", 2, "2.35"},   {"-2.345", 2, "-2.35"},
      {"2.344", 2, "2.34"},   {"0.5", 0, "1"},
      {"-0.5", 0, "-1"},      {"0.49", 0, "0"},
      {"1.5", 3, "1.500"},    {"9.9999", 3, "10.000"},
      {"123.456", -1, "123"}, {"1", 19, "1.000000000000000000"},
  };
  for (const auto& c : cases) {
    Decimal r = dec(c.value).rounded(c.places);
    EXPECT_EQ(r.str(), c.rounded) << c.value << " to " << c.places;
  }
}

// Includes pairs that differ only in the last place and values beyond the range of a long long,
// where comparing through a double or a long would find them equal.
TEST(DecimalCompare, ComparesByValueWhateverTheScale) {
  EXPECT_EQ(dec("1.50"), dec("1.5"));
  EXPECT_EQ(dec("0.000"), Decimal(0));
  EXPECT_LT(dec("-1.5"), dec("-1.2"));
  EXPECT_LT(dec("-2"), dec("-1.999999999999999999"));
  EXPECT_LT(dec("0.999999999999999999"), Decimal(1));
  EXPECT_GT(dec("99999999999999999999.5"), dec("99999999999999999999.49"));
  EXPECT_LT(dec("-0.5"), dec("0.3"));
}

// to_long cuts the fraction toward zero, so -7.9 gives -7 and not -8. Values out of range give the
// nearest limit instead of throwing.
TEST(DecimalConversions, WholeNessNormalizingAndSaturatingToLong) {
  EXPECT_TRUE(dec("3.000").is_whole());
  EXPECT_FALSE(dec("3.001").is_whole());
  EXPECT_EQ(dec("3.000").normalized().str(), "3");
  EXPECT_EQ(dec("-0.120").normalized().str(), "-0.12");
  EXPECT_EQ(dec("-7.9").to_long(), -7);
  EXPECT_EQ(dec("99999999999999999999").to_long(), std::numeric_limits<long long>::max());
  EXPECT_EQ(dec("-99999999999999999999").to_long(), std::numeric_limits<long long>::min());
}

// A null operand makes the sum a null that is still a Decimal, and reading a null as a decimal
// throws rather than giving zero.
TEST(DecimalValue, NullIsNotZero) {
  Value null = Value::null(Type::Decimal), zero = Decimal(0);
  EXPECT_TRUE(null.is_null());
  EXPECT_FALSE(zero.is_null());
  EXPECT_NE(null, zero);
  EXPECT_EQ(null, Value::null(Type::Decimal));
  EXPECT_TRUE((null + zero).is_null());
  EXPECT_EQ((null + zero).type(), Type::Decimal);
  EXPECT_THROW(null.as_decimal(), CallFailed);
}

}  // namespace
}  // namespace rt
