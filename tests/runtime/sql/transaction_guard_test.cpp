/*
 * Ties a write transaction to a scope through TransactionGuard and checks what remains when the
 * scope ends. The tests write through writer_, whose backend can be told to fail, and count rows
 * through other_desk_, a second connection. The table is committed before a guard exists, so
 * whatever the guard undoes belongs to the test itself. The checks come after the inner block
 * because the guard's rollback happens as it is destroyed.
 */
#include "runtime/sql/transaction_guard.h"

#include <gtest/gtest.h>

#include "temp_database.h"
#include "tests/seams/faulty_backend.h"

namespace rt::sql {
namespace {

// A writer over a fault-injecting wrapper and a second desk that sees only
// what was committed.
class TransactionGuardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto faulty = std::make_unique<FaultyBackend>(db_.open_backend());
    // The plain pointer must be taken before the move; from then on writer_ owns the backend and
    // faults_ only steers it.
    faults_ = faulty.get();
    writer_.attach(std::move(faulty));
    ASSERT_EQ(writer_.execute("create table bill (lsh varchar(10) primary key)"), 0);
    ASSERT_EQ(writer_.commit(), 0);
    other_desk_ = db_.connect();
  }

  // Counting on the other connection leaves out rows that writer_ has inserted but not committed.
  long stored() {
    Value n = Value::null(Type::Long);
    other_desk_->select_into("select count(*) from bill", {}, {&n});
    return static_cast<long>(n.as_long());
  }

  // Declared first and so destroyed last: the folder is removed only after both connections are
  // gone.
  testing::TempDatabase db_;
  Transaction writer_;
  FaultyBackend* faults_ = nullptr;
  std::unique_ptr<Transaction> other_desk_;
};

TEST_F(TransactionGuardTest, WorkLeftOpenAtTheEndOfTheScopeIsRolledBackAndCommittedWorkStays) {
  struct Case {
    const char* name;
    bool commit;
    long stored;
  };
  // The uncommitted case comes first. Both insert the same primary key, so a row left behind by
  // the first would make the second insert fail.
  for (const Case& c : {Case{"left open", false, 0}, Case{"committed", true, 1}}) {
    {
      TransactionGuard guard(writer_);
      ASSERT_EQ(writer_.execute("insert into bill values ('0000000001')"), 0);
      if (c.commit) {
        EXPECT_EQ(guard.commit(), 0) << c.name;
      }
    }
    EXPECT_FALSE(writer_.in_write()) << c.name;
    EXPECT_EQ(stored(), c.stored) << c.name;
  }
}

TEST_F(TransactionGuardTest, ARefusedCommitKeepsNothingAndFreesTheLockForTheNextWrite) {
  {
    TransactionGuard guard(writer_);
    ASSERT_EQ(writer_.execute("insert into bill values ('0000000001')"), 0);
    // Armed after the insert, so that the statement succeeds and only the commit is refused.
    faults_->fail_commit();
    EXPECT_NE(guard.commit(), 0);
  }
  EXPECT_FALSE(writer_.in_write());
  EXPECT_EQ(stored(), 0);
  // This insert would be refused if the writer still held the write lock after its failed commit.
  ASSERT_EQ(other_desk_->execute("insert into bill values ('0000000002')"), 0);
  EXPECT_EQ(other_desk_->commit(), 0);
  EXPECT_EQ(stored(), 1);
}

// The caller reports the failed statement after the guard has ended.
TEST_F(TransactionGuardTest, TheRollbackOnLeavingKeepsTheFailedStatementsResult) {
  {
    TransactionGuard guard(writer_);
    ASSERT_EQ(writer_.execute("insert into bill values ('0000000001')"), 0);
    faults_->fail_statement(1);
    ASSERT_EQ(writer_.execute("insert into bill values ('0000000002')"), -1);
  }
  EXPECT_FALSE(writer_.in_write());
  // The guard has rolled back by now. Had that rollback recorded its own success, sqlresult would
  // read 0 and the caller would have nothing to report.
  EXPECT_EQ(writer_.sqlresult, -1);
  EXPECT_EQ(writer_.sqldbcode, FaultyBackend::kInjectedCode);
  EXPECT_NE(writer_.sqlerrtext.find("injected"), std::string::npos);
  EXPECT_EQ(stored(), 0);
}

}  // namespace
}  // namespace rt::sql
