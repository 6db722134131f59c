/*
 * Checks how dates, times and moments are written as text, read back, ordered and validated.
 * Parsing gives an empty optional for bad input, and the canonical text of a moment must parse
 * back to the same moment.
 */
#include <gtest/gtest.h>

#include "runtime/value/value.h"

namespace rt {
namespace {

// The fraction is in microseconds and is written with six digits, so 1 becomes ".000001". Years
// are padded to four digits, as in "0999".
TEST(DateTimeText, CanonicalTextShowsTheFractionOnlyWhenNotZero) {
  struct Case {
    DateTime value;
    const char* text;
  } cases[] = {
      {{{2026, 3, 1}, {10, 0, 0, 0}}, "2026-03-01 10:00:00"},
      {{{2026, 3, 1}, {23, 59, 59, 500000}}, "2026-03-01 23:59:59.500000"},
      {{{999, 12, 31}, {0, 0, 0, 1}}, "0999-12-31 00:00:00.000001"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(to_canonical(c.value), c.text);
    EXPECT_EQ(parse_datetime(c.text), c.value) << c.text;
  }
  EXPECT_EQ(to_canonical(Date{2026, 1, 5}), "2026-01-05");
  EXPECT_EQ(to_canonical(Time{8, 5, 3, 0}), "08:05:03");
}

// A date alone means midnight, and a "T" may stand for the blank. Fraction digits count from the
// left: ".5" is 500000 microseconds, not 5.
TEST(DateTimeText, ParsesTheAcceptedForms) {
  struct Case {
    const char* text;
    const char* canonical;
  } cases[] = {
      {"2026-03-01", "2026-03-01 00:00:00"},
      {"2026-03-01T10:11:12", "2026-03-01 10:11:12"},
      {"2026-03-01 10:11:12.5", "2026-03-01 10:11:12.500000"},
      {"2024-02-29 00:00:00.000000", "2024-02-29 00:00:00"},
  };
  for (const auto& c : cases) {
    auto dt = parse_datetime(c.text);
    // An assertion rather than an expectation, because the next line dereferences the optional.
    ASSERT_TRUE(dt) << c.text;
    EXPECT_EQ(to_canonical(*dt), c.canonical) << c.text;
  }
}

// Covers unpadded fields, days the month lacks, fields out of range, missing seconds, a point
// without digits, a seventh fraction digit and trailing characters.
TEST(DateTimeText, RefusesMalformedOrImpossibleMoments) {
  for (const char* text : {"", "2026-3-1", "2026-02-29", "2026-13-01", "2026-04-31", "20260301", "2026-03-01 24:00:00",
                           "2026-03-01 10:60:00", "2026-03-01 10:00", "2026-03-01 10:00:00.",
                           "2026-03-01 10:00:00.1234567", "2026-03-01x"}) {
    EXPECT_FALSE(parse_datetime(text)) << text;
  }
  EXPECT_FALSE(parse_date("2026-03-01 10:00:00"));
  EXPECT_FALSE(parse_time("25:00:00"));
  EXPECT_TRUE(parse_time("23:59:59.999999"));
}

// The text without a fraction is a prefix of the one with it, so it sorts first, and plain text
// comparison agrees with the order in time.
TEST(DateTimeOrder, FractionsOrderAfterTheWholeSecondInValueAndText) {
  DateTime whole{{2026, 3, 1}, {23, 59, 59, 0}};
  DateTime half{{2026, 3, 1}, {23, 59, 59, 500000}};
  DateTime next_day{{2026, 3, 2}, {0, 0, 0, 0}};
  EXPECT_LT(whole, half);
  EXPECT_LT(half, next_day);
  EXPECT_LT(to_canonical(whole), to_canonical(half));
  EXPECT_LT(to_canonical(half), to_canonical(next_day));
}

// 2000 is divisible by 400 and so a leap year; 1900 is divisible by 100 only. The extra
// parentheses keep the macro from splitting its argument at the commas inside the braces.
TEST(DateValidity, KnowsLeapYears) {
  EXPECT_TRUE((Date{2000, 2, 29}.valid()));
  EXPECT_FALSE((Date{1900, 2, 29}.valid()));
  EXPECT_FALSE((Date{2026, 0, 1}.valid()));
  EXPECT_FALSE((Time{0, 0, 0, 1000000}.valid()));
}

}  // namespace
}  // namespace rt
