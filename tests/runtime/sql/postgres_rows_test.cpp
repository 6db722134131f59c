// How the PostgreSQL backend reads the rows of a query as the server sends
// them: a query that fails on its way gives the rows before the failure and
// then the failure; a cursor half read keeps every row it has still to give
// while other statements run; the texts of a column share their characters.
// Run in the PostgreSQL pass.
#include <gtest/gtest.h>

#include "runtime/sql/transaction.h"
#include "temp_database.h"

namespace rt::sql {
namespace {

class PostgresRowsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!db_.on_server()) GTEST_SKIP() << "the PostgreSQL pass runs this";
    sqlca_ = db_.connect();
    ASSERT_EQ(sqlca_->execute("create table bill (" + db_.id_key() + ", lsh varchar(10))"), 0);
    ASSERT_EQ(sqlca_->commit(), 0);
  }

  // Steps a query to its end: the values of its first column, then "error: …" or nothing.
  static std::string read_out(Query& q, Transaction& tx) {
    std::string out;
    for (StepResult r = q.next(); r != StepResult::Done; r = q.next()) {
      if (r == StepResult::Error) return out + "error: " + tx.backend()->last_error().text;
      out += q.get(0, Type::String).debug() + " ";
    }
    return out;
  }

  // 10 / (5 - n) for n = 1, 2, …: the server fails it at n = 5.
  static constexpr const char* kFailsAtTheFifthRow = "select 10 / (5 - n) from generate_series(1, 8) as n";

  testing::TempDatabase db_;
  std::unique_ptr<Transaction> sqlca_;
};

TEST_F(PostgresRowsTest, AQueryFailingOnItsWayGivesItsRowsThenTheFailureAndEndsTheWrite) {
  ASSERT_EQ(sqlca_->execute("insert into bill (lsh) values ('0000000001')"), 0);
  Query q = sqlca_->query(kFailsAtTheFifthRow, {});
  ASSERT_TRUE(q.ok()) << sqlca_->sqlerrtext;
  EXPECT_EQ(read_out(q, *sqlca_), "2 3 5 10 error: division by zero");
  EXPECT_NE(sqlca_->commit(), 0) << "the server ended the transaction";
  EXPECT_EQ(sqlca_->rollback(), 0);
  Value n = Value::null(Type::Long);
  ASSERT_EQ(sqlca_->select_into("select count(*) from bill", {}, {&n}), 0);
  EXPECT_EQ(n.as_long(), 0);
}

TEST_F(PostgresRowsTest, ACursorHalfReadGivesItsOtherRowsAndItsFailureAfterOtherStatementsRan) {
  Cursor cursor(*sqlca_, kFailsAtTheFifthRow, {});
  ASSERT_EQ(cursor.open(), 0);
  Value v;
  std::string fetched;
  for (int i = 0; i < 2 && cursor.fetch({&v}) == 0; ++i) fetched += v.debug() + " ";
  ASSERT_EQ(sqlca_->execute("insert into bill (lsh) values ('0000000001')"), 0) << sqlca_->sqlerrtext;
  ASSERT_EQ(sqlca_->commit(), 0) << sqlca_->sqlerrtext;
  long rc = 0;
  while ((rc = cursor.fetch({&v})) == 0) fetched += v.debug() + " ";
  EXPECT_EQ(fetched, "2 3 5 10 ");
  EXPECT_EQ(rc, -1);
  EXPECT_NE(sqlca_->sqlerrtext.find("division by zero"), std::string::npos) << sqlca_->sqlerrtext;
  Value n = Value::null(Type::Long);
  ASSERT_EQ(sqlca_->select_into("select count(*) from bill", {}, {&n}), 0);
  EXPECT_EQ(n.as_long(), 1) << "the write between the fetches stays";
}

TEST_F(PostgresRowsTest, TheRowsOfAResultShareTheTextsTheyRepeat) {
  Query q =
      sqlca_->query("select case when n % 2 = 0 then 'even' else 'odd' end from generate_series(1, 100) as n", {});
  ASSERT_TRUE(q.ok()) << sqlca_->sqlerrtext;
  std::vector<Value> read;
  while (q.next() == StepResult::Row) read.push_back(q.get(0, Type::String));
  ASSERT_EQ(read.size(), 100u);
  EXPECT_EQ(read[0].debug(), "odd");
  EXPECT_EQ(read[1].debug(), "even");
  for (size_t i = 2; i < read.size(); ++i) {
    EXPECT_EQ(&read[i].as_string(), &read[i % 2].as_string()) << "row " << i << " holds a copy of its own";
  }
}

}  // namespace
}  // namespace rt::sql
