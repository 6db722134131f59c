/*
 * Checks the two directions between stored values and the text a user sees. Display formats and
 * edit masks turn a value into text, a mask also parses typed text back into a value or refuses
 * it, and a code table swaps a stored code for its label. Each case is independent and compares
 * printed results.
 */
#include "runtime/dw/format.h"

#include <gtest/gtest.h>

#include "runtime/dw/code_table.h"
#include "runtime/dw/edit_mask.h"

namespace rt::dw {
namespace {

Value dec(const char* text) { return Value(*Decimal::parse(text)); }
// Month, day, hour, minute and second have one digit each, so missing zero padding would show. The
// last time field is not zero, yet the expected texts end at the seconds.
const Value kMoment = Value(DateTime{{2026, 3, 1}, {9, 5, 7, 250000}});

// Ties round up: 1234567.005 becomes 1,234,567.01, while 0.04 at one place becomes 0.0. A null
// gives an empty text, and a text under a number format passes through unchanged.
TEST(DisplayFormat, RendersValuesAsTheObjectsFormatThem) {
  struct Case {
    Value value;
    const char* format;
    const char* expected;
  } cases[] = {
      {dec("5.000"), "[general]", "5"},
      {dec("12.50"), "[General]", "12.5"},
      {Value("华光"), "[general]", "华光"},
      {Value::null(Type::Decimal), "###,###,##0.00", ""},
      {Value::null(Type::String), "[general]", ""},
      {kMoment, "[shortdate] [time]", "2026-03-01 09:05:07"},
      {kMoment, "[general]", "2026-03-01 09:05:07"},
      {kMoment, "yyyy-mm-dd", "2026-03-01"},
      {Value(Date{2026, 12, 31}), "[shortdate] [time]", "2026-12-31 00:00:00"},
      {dec("1234567.005"), "###,###,##0.00", "1,234,567.01"},
      {dec("-1234.5"), "###,###,###,###,###,##0.00", "-1,234.50"},
      {dec("0"), "###,###,###,###,###,##0.00", "0.00"},
      {dec("0.04"), "###,###,###,###,###,##0.0", "0.0"},
      {dec("62.55"), "###,###,###,###,###,##0.0", "62.6"},
      {dec("1234.5"), "########0.00", "1234.50"},
      {Value(7L), "###,###,###,##0.00", "7.00"},
      {Value("abc"), "###,##0.00", "abc"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(format_value(c.value, c.format), c.expected) << c.value.debug() << " in " << c.format;
  }
}

// `########0` has nine digit positions, so the ten digits of 1234567890 are refused, as is the
// third decimal place of 12.505. Commas are taken only where the mask has them. An empty text or a
// date with just its separators is a null, not a refusal.
TEST(EditMask, TakesWhatFitsTheMaskAndRefusesTheRest) {
  struct Case {
    const char* mask;
    const char* text;
    Type type;
    int places;
    const char* expected;  // nullptr: refused
  } cases[] = {
      {"yyyy-mm-dd", "2026-03-05", Type::DateTime, 0, "2026-03-05 00:00:00"},
      {"yyyy-mm-dd", "2026-03-05", Type::Date, 0, "2026-03-05"},
      {"yyyy-mm-dd", "", Type::DateTime, 0, "null"},
      {"yyyy-mm-dd", "    -  -  ", Type::DateTime, 0, "null"},
      {"yyyy-mm-dd", "2026-02-30", Type::DateTime, 0, nullptr},
      {"yyyy-mm-dd", "2026/03/05", Type::DateTime, 0, nullptr},
      {"yyyy-mm-dd", "abc", Type::DateTime, 0, nullptr},
      {"########0.00", "12.5", Type::Decimal, 2, "12.5"},
      {"########0.00", "12.505", Type::Decimal, 2, nullptr},
      {"########0.00", "1234567890", Type::Decimal, 2, nullptr},
      {"########0.00", "1,234", Type::Decimal, 2, nullptr},
      {"########0.00", "", Type::Decimal, 2, "null"},
      {"########0.00", "-3", Type::Decimal, 2, "-3"},
      {"###,###,###,##0.00", "1,234.5", Type::Decimal, 2, "1234.5"},
      {"###,###,###,##0.00", "abc", Type::Decimal, 2, nullptr},
  };
  for (const auto& c : cases) {
    auto v = EditMask(c.mask).parse(c.text, c.type, c.places);
    // Keeps a refusal apart from an accepted null, which prints as "null".
    std::string got = v ? v->debug() : "refused";
    EXPECT_EQ(got, c.expected ? c.expected : "refused") << "\"" << c.text << "\" in " << c.mask;
  }
}

// Showing rounds where typing refuses: 12345.678 is written as 12,345.68.
TEST(EditMask, ShowsTheValueAsTheMaskWritesIt) {
  EXPECT_EQ(EditMask("yyyy-mm-dd").text(kMoment), "2026-03-01");
  EXPECT_EQ(EditMask("########0.00").text(dec("3")), "3.00");
  EXPECT_EQ(EditMask("###,###,###,##0.00").text(dec("12345.678")), "12,345.68");
  EXPECT_EQ(EditMask("yyyy-mm-dd").text(Value::null(Type::DateTime)), "");
}

// Each entry is label, tab, stored value, closed by a slash; the last slash adds no fifth entry.
// The decimal 1.0 finds the entry stored as 1.
TEST(CodeTable, ShowsTheTextOfTheStoredValue) {
  CodeTable status("未结算\t0/结算中\t1/已结算\t2/已取消\t3/");
  ASSERT_EQ(status.entries().size(), 4u);
  EXPECT_EQ(status.display_of(Value("2")), "已结算");
  EXPECT_EQ(status.display_of(Value("9")), std::nullopt);
  EXPECT_EQ(status.display_of(Value::null(Type::String)), std::nullopt);
  EXPECT_EQ(status.display_of(dec("1.0")), "结算中") << "a decimal status compares by value";
  CodeTable same("三轮货车\t三轮货车/大货车\t大货车/");
  EXPECT_EQ(same.display_of(Value("大货车")), "大货车");
}

}  // namespace
}  // namespace rt::dw
