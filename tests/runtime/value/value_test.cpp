/*
 * Checks the Value cell itself: the type it carries, what its accessors convert or refuse, how
 * equality treats numbers and nulls, and how it stores and shares its content. The accessors throw
 * CallFailed where a conversion would lose something or the value is null. The last tests aim at
 * storage, with values on both sides of the cell's limits and with copies, moves and threads that
 * share one text.
 */
#include "runtime/value/value.h"

#include <gtest/gtest.h>

#include <limits>
#include <thread>
#include <utility>
#include <vector>

#include "runtime/call_failed.h"

namespace rt {
namespace {

// A default Value is a null String, which differs from Value(""), an empty text that is not null.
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

// Unlike todecimal, the accessors do not parse: the text "1" throws in as_long. A whole decimal
// reads as a long and 1.5 does not, while a date widens to its midnight.
TEST(ValueAccess, ConvertsBetweenNumbersOnlyWithoutLoss) {
  EXPECT_EQ(Value(Decimal(12)).as_long(), 12);
  EXPECT_EQ(Value(7).as_decimal(), Decimal(7));
  EXPECT_THROW(Value(*Decimal::parse("1.5")).as_long(), CallFailed);
  EXPECT_THROW(Value("1").as_long(), CallFailed);
  EXPECT_THROW(Value(1).as_string(), CallFailed);
  EXPECT_THROW(Value::null(Type::String).as_string(), CallFailed);
  EXPECT_EQ(Value(Date{2026, 3, 1}).as_datetime(), (DateTime{{2026, 3, 1}, {}}));
}

// A Date and the DateTime of its midnight are unequal although as_datetime would turn one into the
// other. Two nulls are equal when their types match, unlike nulls in SQL.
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

// A null of another type counts as missing text too, but a single blank does not.
TEST(MissingText, IsEmptyOrNull) {
  EXPECT_TRUE(is_missing_text(Value("")));
  EXPECT_TRUE(is_missing_text(Value::null(Type::String)));
  EXPECT_TRUE(is_missing_text(Value::null(Type::Decimal)));
  EXPECT_FALSE(is_missing_text(Value(" ")));
  EXPECT_TRUE(isnull(Value::null(Type::Long)));
}

// Values at the edges of what the cell holds itself read back exactly, like
// those just past them, which it keeps out of line.
TEST(ValueCell, EveryValueReadsBackAsItWasMadeInTheCellOrOutOfIt) {
  // In the table below, the cast to __int128 comes before the step past the limit; in long long
  // that step would overflow.
  constexpr long long kMin = std::numeric_limits<long long>::min(), kMax = std::numeric_limits<long long>::max();
  const Decimal decimals[] = {Decimal::from_parts(kMax, 18), Decimal::from_parts(kMin, 0),
                              Decimal::from_parts(__int128(kMax) + 1, 3), Decimal::from_parts(__int128(kMin) - 1, 18),
                              Decimal::from_parts(-5, 2)};
  for (const Decimal& d : decimals) {
    Value v(d);
    // Mantissa and scale are compared one by one, because equality of decimals ignores the scale
    // and would not notice its loss.
    EXPECT_EQ(v.as_decimal().mantissa(), d.mantissa()) << d.str();
    EXPECT_EQ(v.as_decimal().scale(), d.scale()) << d.str();
    EXPECT_EQ(Value(v), v) << d.str();
  }
  // The second moment has its fields at limits that are powers of two: a 16-bit year, month 15,
  // day and hour 31, minute and second 63, fraction 1048575. Later rows step just past one or more
  // of them or go negative. Many are not real dates, so a Value must store fields without checking
  // or correcting them.
  const DateTime moments[] = {
      {{2026, 3, 1}, {23, 59, 59, 999999}}, {{-32768, 15, 31}, {31, 63, 63, 1048575}},
      {{32767, 0, 0}, {0, 0, 0, 0}},        {{32768, 1, 1}, {0, 0, 0, 0}},
      {{2026, 16, 1}, {0, 0, 0, 0}},        {{2026, 1, 32}, {24, 0, 0, 0}},
      {{2026, 1, 1}, {0, 0, 0, 1048576}},   {{2026, -1, 1}, {0, -1, 0, 0}},
      {{-40000, 1, 1}, {0, 0, 64, 0}},
  };
  // The date and the time are also stored alone, since a part may fit the cell when the whole
  // moment does not.
  for (const DateTime& dt : moments) {
    std::string shown = std::to_string(dt.date.year) + "-" + std::to_string(dt.date.month);
    EXPECT_EQ(Value(dt).as_datetime(), dt) << shown;
    EXPECT_EQ(Value(dt.date).as_date(), dt.date) << shown;
    EXPECT_EQ(Value(dt.time).as_time(), dt.time) << shown;
    EXPECT_EQ(Value(dt.date).as_datetime(), (DateTime{dt.date, {}})) << shown;
  }
  EXPECT_EQ(Value(kMin).as_long(), kMin);
  EXPECT_TRUE(Value(true).as_bool());
  // A Boolean is not read as a number, not even as 0 or 1.
  EXPECT_THROW(Value(true).as_long(), CallFailed);
}

TEST(ValueCell, CopiesShareTheTextAndOutliveTheOriginal) {
  std::vector<Value> copies;
  {
    Value original(std::string(100, 'x'));
    copies.assign(3, original);
    Value assigned = Value(5);
    assigned = original;
    // Self-assignment must keep the text; releasing the old content before taking the new would
    // lose it.
    assigned = assigned;
    copies.push_back(std::move(assigned));
    // This mantissa is past the long long range and so kept out of line, which makes the move
    // below replace content held outside the cell.
    Value moved_to(Decimal::from_parts(__int128(1) << 100, 2));
    moved_to = std::move(original);
    copies.push_back(moved_to);
  }
  // The original is gone by now; the three copies, the moved value and the move-assigned one must
  // still read the full text.
  for (const Value& v : copies) EXPECT_EQ(v.as_string(), std::string(100, 'x'));
  Value empty(""), also_empty{std::string()};
  EXPECT_EQ(empty, also_empty);
  EXPECT_EQ(empty.as_string(), "");
}

TEST(ValueCell, CopiesOfOneTextMayBeMadeAndDroppedOnSeveralThreads) {
  // The threads copy this one value by reference without a lock, so whatever tracks the sharing of
  // its text must bear concurrent updates.
  const Value shared("铜版纸 157g 正度");
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&] {
      for (int i = 0; i < 20000; ++i) {
        std::vector<Value> copies(4, shared);
        copies.clear();
      }
    });
  }
  // Joining comes before the final read, which shows that the text survived 320000 copies made and
  // dropped.
  for (std::thread& t : threads) t.join();
  EXPECT_EQ(shared.as_string(), "铜版纸 157g 正度");
}

}  // namespace
}  // namespace rt
