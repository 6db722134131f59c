// What the PostgreSQL backend keeps on the server for itself: the statements
// it prepared once per text, and the identities it asks back. Run in the
// PostgreSQL pass.
#include <gtest/gtest.h>

#include "runtime/sql/transaction.h"
#include "temp_database.h"

namespace rt::sql {
namespace {

class PostgresBackendTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!db_.on_server()) GTEST_SKIP() << "the PostgreSQL pass runs this";
    sqlca_ = db_.connect();
    ASSERT_EQ(sqlca_->execute("create table bill (" + db_.id_key() + ", lsh varchar(10))"), 0);
    for (const char* lsh : {"0000000001", "0000000002"}) {
      ASSERT_EQ(sqlca_->execute("insert into bill (lsh) values (:lsh)", {lsh}), 0) << sqlca_->sqlerrtext;
    }
    ASSERT_EQ(sqlca_->commit(), 0);
  }

  testing::TempDatabase db_;
  std::unique_ptr<Transaction> sqlca_;
};

// More texts than the backend keeps prepared, inside one write, while a
// cursor's statement is still being read: dropping the kept ones must touch
// neither the transaction nor the live statement.
TEST_F(PostgresBackendTest, ManyDistinctTextsInOneWriteLeaveItAndAnOpenCursorWhole) {
  Cursor cursor(*sqlca_, "select lsh from bill order by lsh", {});
  ASSERT_EQ(cursor.open(), 0);
  Value lsh;
  ASSERT_EQ(cursor.fetch({&lsh}), 0);
  std::vector<std::string> fetched{lsh.debug()};
  ASSERT_EQ(sqlca_->lock_for_write(), 0);
  for (int i = 0; i < 450; ++i) {
    Value n = Value::null(Type::Long);
    ASSERT_EQ(sqlca_->select_into("select count(*) + " + std::to_string(i) + " from bill", {}, {&n}), 0)
        << i << ": " << sqlca_->sqlerrtext;
    ASSERT_EQ(n.as_long(), 2 + i);
  }
  ASSERT_EQ(sqlca_->execute("insert into bill (lsh) values ('0000000003')"), 0) << sqlca_->sqlerrtext;
  EXPECT_EQ(sqlca_->commit(), 0) << sqlca_->sqlerrtext;
  while (cursor.fetch({&lsh}) == 0) fetched.push_back(lsh.debug());
  EXPECT_EQ(fetched, (std::vector<std::string>{"0000000001", "0000000002"}))
      << "the cursor reads what its first FETCH saw";
  Value count = Value::null(Type::Long);
  ASSERT_EQ(sqlca_->select_into("select count(*) from bill", {}, {&count}), 0);
  EXPECT_EQ(count.as_long(), 3);
}

TEST_F(PostgresBackendTest, AnInsertGivesItsIdentityBackAndOneReturningItsOwnKeepsIt) {
  ASSERT_EQ(sqlca_->execute("insert into bill (lsh) values ('0000000003');"), 0) << sqlca_->sqlerrtext;
  EXPECT_EQ(sqlca_->last_insert_id(), 3);
  Value lsh;
  ASSERT_EQ(sqlca_->select_into("insert into bill (lsh) values ('0000000004') returning lsh", {}, {&lsh}), 0)
      << sqlca_->sqlerrtext;
  EXPECT_EQ(lsh.debug(), "0000000004");
  EXPECT_EQ(sqlca_->commit(), 0);
}

}  // namespace
}  // namespace rt::sql
