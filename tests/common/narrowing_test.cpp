/*
 * Checks the text of the filter condition built from a list of columns and what the user typed, by
 * comparing whole strings and without running a query.
 */
#include "common/narrowing.h"

#include <gtest/gtest.h>

namespace {

struct NarrowingCase {
  const char* what;
  rt::Value text;
  const char* condition;
};

// Each single quote is doubled, so a'b becomes a''b and cannot close the literal. Null behaves
// like empty text and gives '%%', which matches any non-null value.
TEST(NarrowingCondition, TextStaysInsideAQuotedLiteral) {
  const NarrowingCase cases[] = {
      {"plain", "ab", "suppname_py like '%ab%' or suppname like '%ab%'"},
      {"quote doubled", "a'b", "suppname_py like '%a''b%' or suppname like '%a''b%'"},
      {"attempt to end the literal", "x' or '1'='1",
       "suppname_py like '%x'' or ''1''=''1%' or suppname like '%x'' or ''1''=''1%'"},
      {"blanks kept", " a b ", "suppname_py like '% a b %' or suppname like '% a b %'"},
      {"empty", "", "suppname_py like '%%' or suppname like '%%'"},
      {"null", rt::Value::null(rt::Type::String), "suppname_py like '%%' or suppname like '%%'"},
      {"wildcards stay wildcards", "5%_", "suppname_py like '%5%_%' or suppname like '%5%_%'"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(common::narrowing_condition({"suppname_py", "suppname"}, c.text), c.condition) << c.what;
  }
}

// The "or" stands only between tests, so a single column gives a condition without one.
TEST(NarrowingCondition, OneTestPerColumnInTheirOrder) {
  EXPECT_EQ(common::narrowing_condition({"bh", "name", "name_py"}, "纸"),
            "bh like '%纸%' or name like '%纸%' or name_py like '%纸%'");
  EXPECT_EQ(common::narrowing_condition({"ccr"}, "李"), "ccr like '%李%'");
}

}  // namespace
