/*
 * Converts in both directions between SQLite's storage and the runtime's Value: number texts into
 * Decimal, result columns into the type a caller asks for, and bound parameters into a storage
 * class and text. The first test calls parse_number alone; the others use an in-memory database
 * reached through a local Transaction. Column conversion goes through select_into, while the
 * binding tests prepare a statement on the backend itself, where the order is bind, step, column,
 * and reset before the next bind.
 */
#include "runtime/sql/sqlite_values.h"

#include <gtest/gtest.h>

#include "runtime/sql/sqlite_backend.h"
#include "runtime/sql/transaction.h"

namespace rt::sql {
namespace {

// An exponent is worked out into plain digits: 1.23456789012346e+17 moves the point 17 places,
// past the 14 decimals, and so adds three zeros. The whole text has to be a number, which is why
// "1e", an exponent without digits, gives nothing.
TEST(ParseNumber, ReadsTheTextsSqliteGivesForNumbers) {
  struct Case {
    const char* text;
    const char* decimal;  // nullptr: not a number
  } cases[] = {
      {"0.8", "0.8"},         {"-12", "-12"},    {"1.0e+20", "100000000000000000000"},
      {"1.0e-05", "0.00001"}, {"2.5E3", "2500"}, {"1.23456789012346e+17", "123456789012346000"},
      {"1e", nullptr},        {"x1", nullptr},   {"Inf", nullptr},
  };
  for (const auto& c : cases) {
    auto d = parse_number(c.text);
    if (!c.decimal) {
      EXPECT_FALSE(d) << c.text;
      continue;
    }
    ASSERT_TRUE(d) << c.text;
    EXPECT_EQ(d->normalized().str(), c.decimal) << c.text;
  }
}

// A text that does not fit the asked type gives a null of that type, not a failed select. In
// binary floating point 0.7 + 0.1 is 0.7999999999999999, so the expected 0.8 shows that such noise
// does not reach the Decimal.
TEST(ColumnConversion, GivesEachStorageClassAsTheAskedType) {
  Transaction tx;
  ASSERT_TRUE(rt::sql::connect_sqlite(tx, ":memory:"));
  struct Case {
    const char* expression;
    Type as;
    const char* shown;
  } cases[] = {
      {"12", Type::String, "12"},
      {"0.7 + 0.1", Type::Decimal, "0.8"},
      {"'0.50'", Type::Decimal, "0.5"},
      {"'abc'", Type::Decimal, "null"},
      {"3.9", Type::Long, "3"},
      {"'2026-03-01'", Type::DateTime, "2026-03-01 00:00:00"},
      {"'2026-03-01T08:00:00'", Type::DateTime, "2026-03-01 08:00:00"},
      {"'2026-03-01 08:00:00'", Type::Date, "2026-03-01"},
      {"'2026-03-01 08:00:00.25'", Type::Time, "08:00:00.250000"},
      {"'yesterday'", Type::DateTime, "null"},
      {"1", Type::Boolean, "true"},
      {"7", Type::Date, "null"},
  };
  for (const auto& c : cases) {
    // The target's type is what asks for the conversion, so it has to be set before the select.
    Value target = Value::null(c.as);
    ASSERT_EQ(tx.select_into(std::string("select ") + c.expression, {}, {&target}), 0) << c.expression;
    EXPECT_EQ(target.type(), c.as) << c.expression;
    EXPECT_EQ(target.debug(), c.shown) << c.expression;
  }
}

// What a bound value becomes in the database: its storage class and text.
TEST(Binding, GivesEachValueItsStoredForm) {
  Transaction tx;
  ASSERT_TRUE(rt::sql::connect_sqlite(tx, ":memory:"));
  // One bind serves both uses of ?1, and the answer carries the storage class in front of the
  // text.
  auto stmt = tx.backend()->prepare("SELECT typeof(?1) || ':' || ?1");
  ASSERT_TRUE(stmt);
  // Whole decimals go in as integers and others as text without trailing zeros: 3.000 gives
  // integer:3, 12.50 gives text:12.5. The largest 64-bit integer, 9223372036854775807, is already
  // stored as text, while its negative is still an integer.
  struct Case {
    Value value;
    const char* stored;
  } cases[] = {
      {Value(*Decimal::parse("12.50")), "text:12.5"},
      {Value(*Decimal::parse("-0.05")), "text:-0.05"},
      {Value(*Decimal::parse("3.000")), "integer:3"},
      {Value(*Decimal::parse("-9223372036854775807")), "integer:-9223372036854775807"},
      {Value(*Decimal::parse("9223372036854775807")), "text:9223372036854775807"},
      {Value(*Decimal::parse("123456789012345678901.125")), "text:123456789012345678901.125"},
      {Value(DateTime{{2026, 3, 1}, {8, 5, 9, 0}}), "text:2026-03-01 08:05:09"},
      {Value(DateTime{{987, 12, 31}, {23, 59, 59, 250}}), "text:0987-12-31 23:59:59.000250"},
      {Value(Date{2026, 3, 1}), "text:2026-03-01"},
      {Value(Time{7, 0, 0, 500000}), "text:07:00:00.500000"},
      {Value(true), "integer:1"},
      {Value(std::string(40, 'x')), "text:xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"},
      {Value("短"), "text:短"},
  };
  for (const auto& c : cases) {
    // The previous case left the statement standing on a row, and SQLite refuses to bind until it
    // is reset.
    ASSERT_TRUE(stmt->reset());
    ASSERT_TRUE(stmt->bind(1, c.value)) << c.stored;
    ASSERT_EQ(stmt->step(), StepResult::Row) << c.stored;
    EXPECT_EQ(stmt->column(0, Type::String).debug(), c.stored);
  }
  ASSERT_TRUE(stmt->reset());
  ASSERT_TRUE(stmt->bind(1, Value::null(Type::Decimal)));
  ASSERT_EQ(stmt->step(), StepResult::Row);
  // typeof would give a text even for a null, but joining it to a null with || makes the whole
  // result null.
  EXPECT_TRUE(stmt->column(0, Type::String).is_null()) << "null binds as null";
  EXPECT_FALSE(stmt->bind(2, Value("x"))) << "no second parameter";
}

// A value bound with bind() may go before the statement runs; the statement
// keeps its own copy of the text.
TEST(Binding, AValueGoneBeforeTheStepIsStillWhatIsWritten) {
  Transaction tx;
  ASSERT_TRUE(rt::sql::connect_sqlite(tx, ":memory:"));
  auto stmt = tx.backend()->prepare("SELECT ?1 || '|' || ?2");
  ASSERT_TRUE(stmt);
  {
    Value text(std::string(64, 'a'));
    Value amount(*Decimal::parse("7.25"));
    ASSERT_TRUE(stmt->bind(1, text));
    ASSERT_TRUE(stmt->bind(2, amount));
    // The values are first overwritten and then destroyed at the end of the block, so a statement
    // that only pointed at them could not give the old texts.
    text = Value(std::string(64, 'b'));
    amount = Value(*Decimal::parse("1.5"));
  }
  ASSERT_EQ(stmt->step(), StepResult::Row);
  EXPECT_EQ(stmt->column(0, Type::String).debug(), std::string(64, 'a') + "|7.25");
}

}  // namespace
}  // namespace rt::sql
