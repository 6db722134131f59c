/*
 * Exercises the conversion and text functions of the runtime through tables of result and expected
 * value. A row turns both sides into a Value, and expect_all compares their type name and debug
 * text, so a null of the wrong type fails just as a wrong number does. Failed conversions are
 * expected to give a typed null, while adding a date to a number is expected to throw.
 */
#include <gtest/gtest.h>

#include "runtime/call_failed.h"
#include "runtime/value/value.h"

namespace rt {
namespace {

// Null text rather than empty text; the rows below keep the two apart.
const Value kNullText = Value::null(Type::String);

// The text must be a valid decimal, since the result of parse is dereferenced unchecked.
Decimal dec(std::string_view text) { return *Decimal::parse(text); }

// Shows type and value, so a null string and a null decimal read differently.
std::string shown(const Value& v) { return std::string(type_name(v.type())) + ":" + v.debug(); }

// Both members are Value, so a row may hold plain literals, decimals or dates and have them
// converted on the way in.
struct Case {
  Value got;
  Value expected;
};

// Rows are numbered from 1 in the failure message, and a failing row does not stop the later ones.
// Because debug text drops trailing zeros of decimals, 12.50 and 12.5 count as equal here; scale
// is checked in the decimal tests.
void expect_all(std::initializer_list<Case> cases) {
  int n = 0;
  for (const auto& c : cases) {
    ++n;
    EXPECT_EQ(shown(c.got), shown(c.expected)) << "case " << n;
  }
}

TEST(Todecimal, ConvertsTextAndNumbers) {
  expect_all({
      {todecimal("0000000041"), dec("41")},
      {todecimal(" 12.50 "), dec("12.50")},
      {todecimal(7), dec("7")},
      {todecimal(Value(9999999999LL)), dec("9999999999")},
      {todecimal(dec("1.25")), dec("1.25")},
      {todecimal("十二"), Value::null(Type::Decimal)},
      {todecimal(""), Value::null(Type::Decimal)},
      {todecimal(kNullText), Value::null(Type::Decimal)},
      {todecimal(Date{2026, 3, 1}), Value::null(Type::Decimal)},
  });
}

// Trailing zeros go, so 42.000 gives "42" and -1.250 gives "-1.25". A null of another type becomes
// a null String.
TEST(Totext, GivesDigitsOfWholeDecimalsAndCanonicalDates) {
  expect_all({
      {totext(dec("42.000")), "42"},
      {totext(dec("10000000000")), "10000000000"},
      {totext(dec("-1.250")), "-1.25"},
      {totext(12), "12"},
      {totext(Date{2026, 3, 1}), "2026-03-01"},
      {totext(DateTime{{2026, 3, 1}, {9, 30, 0, 0}}), "2026-03-01 09:30:00"},
      {totext(Time{23, 59, 59, 500000}), "23:59:59.500000"},
      {totext("材料"), "材料"},
      {totext(Value::null(Type::Decimal)), kNullText},
      {totext(Value::null(Type::Date)), kNullText},
  });
}

// Eight digits are read as year, month and day, a form parse_datetime refuses. "20260230" gives
// null because February has no 30th, and "2026031" because it has seven digits.
TEST(Todate, TakesTheDateOfDatetimesAndOfEightDigitTexts) {
  expect_all({
      {todate(DateTime{{2026, 3, 1}, {23, 59, 59, 0}}), Date{2026, 3, 1}},
      {todate("20000101"), Date{2000, 1, 1}},
      {todate("29990101"), Date{2999, 1, 1}},
      {todate("2026-03-01"), Date{2026, 3, 1}},
      {todate("2026-03-01 10:00:00"), Date{2026, 3, 1}},
      {todate("20260230"), Value::null(Type::Date)},
      {todate("2026031"), Value::null(Type::Date)},
      {todate("日期"), Value::null(Type::Date)},
      {todate(Value::null(Type::DateTime)), Value::null(Type::Date)},
  });
}

// A null time makes the whole result null; it is not taken as midnight.
TEST(Todatetime, GivesMidnightOfADateOrJoinsDateAndTime) {
  expect_all({
      {todatetime(Date{2026, 3, 1}), DateTime{{2026, 3, 1}, {0, 0, 0, 0}}},
      {todatetime(todate("20000101")), DateTime{{2000, 1, 1}, {}}},
      {todatetime(DateTime{{2026, 3, 1}, {8, 0, 0, 7}}), DateTime{{2026, 3, 1}, {8, 0, 0, 7}}},
      {todatetime("2026-03-01 10:00:00"), DateTime{{2026, 3, 1}, {10, 0, 0, 0}}},
      {todatetime(Date{2026, 3, 1}, Time{23, 59, 59, 0}), DateTime{{2026, 3, 1}, {23, 59, 59, 0}}},
      {todatetime(Date{2026, 3, 1}, Value::null(Type::Time)), Value::null(Type::DateTime)},
      {todatetime(Value::null(Type::Date)), Value::null(Type::DateTime)},
      {todatetime("明天"), Value::null(Type::DateTime)},
  });
}

// These Chinese characters take three bytes each in UTF-8, so a count of 2 must take six bytes of
// the first text. A count past the end gives the whole text, and zero or a negative count gives
// empty text, not null.
TEST(Lefttext, CountsCharactersNotBytes) {
  expect_all({
      {lefttext("材料入库单", 2), "材料"},
      {lefttext("abc", 2), "ab"},
      {lefttext("a材b", 2), "a材"},
      {lefttext("材料", 5), "材料"},
      {lefttext("材料", 0), ""},
      {lefttext("材料", -1), ""},
      {lefttext(kNullText, 2), kNullText},
  });
}

// The first row is the usual way to pad a number: ten zeros and "42" make twelve characters, and
// the last ten are "0000000042".
TEST(Righttext, CountsCharactersNotBytes) {
  expect_all({
      {righttext("0000000000" + std::string("42"), 10), "0000000042"},
      {righttext("00000000010000000000", 10), "0000000000"},
      {righttext("材料入库单", 3), "入库单"},
      {righttext("材料", 9), "材料"},
      {righttext("材料", 0), ""},
      {righttext(kNullText, 10), kNullText},
  });
}

// Zero means not found, also for an empty search text or a start past the end. With a start, the
// position still counts from the beginning of the text: "c" sought in "abcabc" from 4 is found at
// 6.
TEST(Findtext, GivesTheOneBasedCharacterPosition) {
  expect_all({
      {findtext("gs01:华光纸业", ":"), 5L},
      {findtext("材料入库单编号：", "编号"), 6L},
      {findtext("abcabc", "c", 4), 6L},
      {findtext("abc", "x"), 0L},
      {findtext("abc", ""), 0L},
      {findtext("abc", "c", 9), 0L},
      {findtext(kNullText, "a"), Value::null(Type::Long)},
      {findtext("a", kNullText), Value::null(Type::Long)},
  });
}

TEST(Trimblanks, RemovesLeadingAndTrailingBlanksOnly) {
  expect_all({
      {trimblanks("  华 光  "), "华 光"},
      {trimblanks("\tab\r\n"), "ab"},
      {trimblanks("   "), ""},
      {trimblanks(""), ""},
      {trimblanks(kNullText), kNullText},
  });
}

// The result is a null String even when the null operand is a Decimal, so the type of a sum with
// text does not depend on the null.
TEST(Concat, IsNullWhenEitherSideIsNull) {
  expect_all({
      {concat("材料入库单编号：", "0000000001"), "材料入库单编号：0000000001"},
      {Value("000000000") + totext(dec("42")), "00000000042"},
      {concat("a", kNullText), kNullText},
      {concat(kNullText, "a"), kNullText},
      {Value("x") + Value::null(Type::Decimal), kNullText},
  });
}

// Two Integers add up to a Long, and a null operand keeps that result type.
TEST(Plus, AddsNumbersAndRefusesOtherKinds) {
  expect_all({
      {Value(dec("0.7")) + Value(dec("0.1")), dec("0.8")},
      {todecimal("0000000041") + Value(1), dec("42")},
      {Value(2) + Value(3), 5LL},
      {Value(2) + Value::null(Type::Integer), Value::null(Type::Long)},
  });
  EXPECT_THROW(Value(Date{2026, 1, 1}) + Value(1), CallFailed);
}

TEST(TextLength, CountsCodePoints) {
  EXPECT_EQ(text_length(""), 0);
  EXPECT_EQ(text_length("abc"), 3);
  // Eight characters, ten digits and eight more characters make 26; the full-width punctuation
  // counts as one each.
  EXPECT_EQ(text_length("材料入库单编号：0000000001材料入库单新增。"), 26);
}

}  // namespace
}  // namespace rt
