#include "runtime/sql/sqlite_values.h"

#include <gtest/gtest.h>

#include "runtime/sql/transaction.h"

namespace rt::sql {
namespace {

TEST(ParseNumber, ReadsTheTextsSqliteGivesForNumbers) {
  struct Case {
    const char* text;
    const char* decimal;  // nullptr: not a number
  } cases[] = {
      {"0.8", "0.8"},          {"-12", "-12"},         {"1.0e+20", "100000000000000000000"},
      {"1.0e-05", "0.00001"},  {"2.5E3", "2500"},      {"1.23456789012346e+17", "123456789012346000"},
      {"1e", nullptr},         {"x1", nullptr},        {"Inf", nullptr},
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

TEST(ColumnConversion, GivesEachStorageClassAsTheAskedType) {
  Transaction tx;
  ASSERT_TRUE(tx.connect_sqlite(":memory:"));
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
    Value target = Value::null(c.as);
    ASSERT_EQ(tx.select_into(std::string("select ") + c.expression, {}, {&target}), 0) << c.expression;
    EXPECT_EQ(target.type(), c.as) << c.expression;
    EXPECT_EQ(target.debug(), c.shown) << c.expression;
  }
}

}  // namespace
}  // namespace rt::sql
