/*
 * Parses expression texts against three in-memory rows and compares the printed results with
 * expected ones. A lookup turns names into column or field indexes, and the parsed expression
 * reads its cells through them. The computed field is itself an expression over the same rows,
 * parsed before each test, so the rows can answer for it only after setup.
 */
#include "runtime/dw/expression.h"

#include <gtest/gtest.h>

#include <vector>

namespace rt::dw {
namespace {

// Dereferences the parse result unchecked, so the text must be a well-formed decimal.
Value dec(const char* text) { return Value(*Decimal::parse(text)); }

// Three rows of (qty, dj, zt, name) and one computed field amount = qty * dj.
class Rows : public RowSource {
 public:
  long row_count() const override { return static_cast<long>(rows_.size()); }
  // Rows count from 1 and columns from 0: row 2, column 1 is `rows_[1][1]`, the decimal 3.
  const Value& column_value(long row, int column) const override { return rows_[row - 1][column]; }
  // The field index is ignored because `amount` is the single computed field.
  Value computed_value(long row, int) const override { return amount_->evaluate(*this, row); }

  std::vector<std::vector<Value>> rows_ = {
      {dec("2"), dec("1.5"), Value("0"), Value("铜版纸 A4")},
      {Value::null(Type::Decimal), dec("3"), Value("1"), Value("It's")},
      {dec("4"), Value::null(Type::Decimal), Value::null(Type::String), Value("Zy")},
  };
  std::optional<Expression> amount_;
};

// The position in `columns` is the cell index in `rows_`, so both must keep one order. An unknown
// name gives nullopt, on which the parse is expected to fail.
std::optional<NameRef> names(std::string_view n) {
  static const char* columns[] = {"qty", "dj", "zt", "name"};
  for (int i = 0; i < 4; ++i) {
    if (n == columns[i]) return NameRef{NameRef::column, i};
  }
  if (n == "amount") return NameRef{NameRef::computed, 0};
  return std::nullopt;
}

class ExpressionTest : public ::testing::Test {
 protected:
  void SetUp() override { rows_.amount_ = Expression::parse(" qty  *  dj", names); }

  // A failed parse comes back as text, so the caller's comparison fails with the reason shown.
  std::string eval(const std::string& text, long row) {
    std::string error;
    auto e = Expression::parse(text, names, &error);
    if (!e) return "parse error: " + error;
    return e->evaluate(rows_, row).debug();
  }

  Rows rows_;
};

// Row 1 holds qty 2 and dj 1.5, so `qty + dj * 2` is 5. A null condition takes the else branch; on
// row 3 true `and` null is expected to give false, while `not` of a null stays null on row 2. Sums
// pass over nulls: `qty * dj` adds up to 3 from row 1 alone.
TEST_F(ExpressionTest, EvaluatesPerRow) {
  struct Case {
    const char* text;
    long row;
    const char* expected;
  } cases[] = {
      {"'×'", 1, "×"},
      {"qty + dj * 2", 1, "5"},
      {"(qty + dj) * 2", 1, "7"},
      {"-qty - -1", 1, "-1"},
      {"qty / 3", 1, "0.666666666666666667"},
      {"qty / 0", 1, "null"},
      {"qty + 1", 2, "null"},
      {"amount", 1, "3"},
      {"amount", 3, "null"},
      {"if( zt = '0' ,0,1)", 1, "0"},
      {"if( zt = '0' ,0,1)", 2, "1"},
      {"if( zt = '0' ,0,1)", 3, "1"},
      {"if ( zt='0',rgb(255,255,255),rgb(100,100,0))", 1, "16777215"},
      {"if ( zt='0',rgb(255,255,255),rgb(100,100,0))", 2, "25700"},
      {"if(isnull( qty ),0, qty ) - if(isnull(  dj  ),0,  dj  )", 2, "-3"},
      {"if(isnull( qty ),0, qty ) - if(isnull(  dj  ),0,  dj  )", 3, "4"},
      {"isnull(zt)", 3, "true"},
      {"getrow()", 2, "2"},
      {"ceiling(getrow()/13)", 1, "1"},
      {"ceiling(13/13)", 1, "1"},
      {"ceiling(14/13)", 1, "2"},
      {"ceiling(-1.5)", 1, "-1"},
      {"sum(qty for all)", 1, "6"},
      {"sum( qty  *  dj for all)", 2, "3"},
      {"sum(amount for all)", 1, "3"},
      {"sum(zt for all)", 1, "1"},
      {"qty > 1 and dj < 2", 1, "true"},
      {"qty > 1 and dj < 2", 3, "false"},
      {"not qty > 3 or zt = '1'", 1, "true"},
      {"not (qty > 3)", 2, "null"},
      {"zt <> '0'", 3, "null"},
      {"qty >= 2 and qty <= 2 and qty != 3", 1, "true"},
      {"zt = 0", 1, "true"},
      {"name + '!'", 2, "It's!"},
      {"name = 'It''s'", 2, "true"},
      {"name = \"It's\"", 2, "true"},
      {"1.50 = 1.5", 1, "true"},
  };
  for (const auto& c : cases) EXPECT_EQ(eval(c.text, c.row), c.expected) << c.text << " on row " << c.row;
}

// `_` stands for one character, not one byte: it matches the whole of 版. A pattern must cover the
// entire text, so 'z' does not match Zy.
TEST_F(ExpressionTest, LikeMatchesPatternsWithoutAsciiCase) {
  struct Case {
    const char* text;
    long row;
    const char* expected;
  } cases[] = {
      {"name like '%A4'", 1, "true"},
      {"name like '铜版%'", 1, "true"},
      {"name like '铜_纸%'", 1, "true"},
      {"name like '铜纸%'", 1, "false"},
      {"name like '%zy%'", 3, "true"},
      {"name like 'z_'", 3, "true"},
      {"name like 'z'", 3, "false"},
      {"name like '%'", 2, "true"},
      {"name like '%''%'", 2, "true"},
      {"zt like '%'", 3, "null"},
      {"name like '%ab%' or name like '%zy%'", 3, "true"},
  };
  for (const auto& c : cases) EXPECT_EQ(eval(c.text, c.row), c.expected) << c.text << " on row " << c.row;
}

TEST_F(ExpressionTest, RejectsTextsThatAreNoExpression) {
  const char* errors[] = {"qty +", "unknown_column = 1", "nofunc(1)", "if(1, 2)",       "'open text", "qty # 2",
                          "(qty",  "sum(qty for some)",  "qty 2",     "isnull(qty, dj)"};
  for (const char* text : errors) {
    std::string error;
    EXPECT_FALSE(Expression::parse(text, names, &error)) << text;
    EXPECT_NE(error.find(text), std::string::npos) << "the reason names the text: " << error;
  }
}

}  // namespace
}  // namespace rt::dw
