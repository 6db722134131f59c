/*
 * Checks both directions between scenario words and program values: matches and value_of_type read
 * a word as a value, while value_word and word_text write one back in scenario form. Whether a
 * word was quoted has to be kept, because it separates the null value from the text null.
 */
#include "host/script/value_text.h"

#include <gtest/gtest.h>

namespace host::script {
namespace {

// The flag tells whether the word stood in quotes; only a word without them can mean null.
Word bare(const char* t) { return {t, false}; }
Word quoted(const char* t) { return {t, true}; }

TEST(ValueText, MatchesNumbersByValueTimesByTextNullOnlyBareNull) {
  using rt::Value;
  struct Case {
    Value actual;
    Word expected;
    bool match;
  } cases[] = {
      {Value(*rt::Decimal::parse("12.50")), bare("12.5"), true},
      {Value(*rt::Decimal::parse("12.50")), bare("12.51"), false},
      {Value(3L), bare("3.0"), true},
      {Value(3), bare("three"), false},
      {Value(*rt::parse_datetime("2026-03-08 11:00:00")), bare("2026-03-08 11:00:00"), true},
      {Value(*rt::parse_datetime("2026-03-08 11:00:00")), bare("2026-03-08"), false},
      {Value(*rt::parse_date("2026-03-08")), bare("2026-03-08"), true},
      {Value("0000000001"), bare("1"), false},
      {Value(""), quoted(""), true},
      {Value(""), bare("null"), false},
      {Value::null(rt::Type::String), bare("null"), true},
      {Value::null(rt::Type::String), quoted("null"), false},
      {Value::null(rt::Type::Date), bare("null"), true},
      {Value("null"), quoted("null"), true},
      {Value(true), bare("true"), true},
      {Value(false), bare("true"), false},
  };
  // Numbers compare by value, so 12.50 matches 12.5 and 3 matches 3.0, but the text 0000000001
  // does not match 1. A time has to be given in full: its date alone fails.
  for (const auto& c : cases)
    EXPECT_EQ(matches(c.actual, c.expected), c.match) << value_word(c.actual) << " vs " << word_text(c.expected);
}

TEST(ValueText, ValuesOfAColumnTypeAndBadWords) {
  EXPECT_EQ(value_of_type(bare("12.5"), rt::Type::Decimal), rt::Value(*rt::Decimal::parse("12.5")));
  EXPECT_TRUE(value_of_type(bare("null"), rt::Type::Decimal).is_null());
  EXPECT_EQ(value_of_type(quoted("null"), rt::Type::String), rt::Value("null"));
  // A word that does not fit the type has to throw and not be rounded or shifted: 1.5 is no whole
  // number and there is no month 13.
  EXPECT_THROW(value_of_type(bare("1.5"), rt::Type::Long), std::exception);
  EXPECT_THROW(value_of_type(bare("2026-13-01"), rt::Type::Date), std::exception);
}

TEST(ValueText, WritesValuesAsAScenarioWouldWriteThem) {
  // Quotes appear where the bare word would be read differently: empty text, a blank inside, or
  // the letters null.
  EXPECT_EQ(value_word(rt::Value("")), "\"\"");
  EXPECT_EQ(value_word(rt::Value("a b")), "\"a b\"");
  EXPECT_EQ(value_word(rt::Value("null")), "\"null\"");
  EXPECT_EQ(value_word(rt::Value::null(rt::Type::String)), "null");
  EXPECT_EQ(value_word(rt::Value("采购入库管理")), "采购入库管理");
  EXPECT_EQ(word_text(quoted("say \"hi\"")), "\"say \\\"hi\\\"\"");
  EXPECT_EQ(word_text(quoted("一\n二")), "\"一\\n二\"") << "a line break as the scenario writes it";
}

}  // namespace
}  // namespace host::script
