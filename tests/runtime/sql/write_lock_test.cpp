/*
 * Sets two or three connections against one database to show who may read and who may write while
 * a transaction is open. One writer holds the lock from its first write, or from lock_for_write,
 * until it commits or rolls back, and readers go on seeing the last committed state. A connection
 * waits for the lock no longer than the timeout it was opened with.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <future>

#include "runtime/sql/transaction.h"
#include "temp_database.h"

namespace rt::sql {
namespace {

using namespace std::chrono_literals;

// Two users at two desks: connections A and B to one database.
class WriteLockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    a_ = db_.connect();
    // The short timeout of 200 ms lets the refusals these tests expect from b_ come back quickly.
    b_ = db_.connect(200);
    ASSERT_EQ(a_->execute("create table bill (lsh varchar(10))"), 0);
    ASSERT_EQ(a_->execute("insert into bill values ('0000000001')"), 0);
    ASSERT_EQ(a_->commit(), 0);
  }

  // The numbers are padded with zeros to one length, so the greatest text is also the greatest
  // number.
  static Value highest(Transaction& tx) {
    Value lsh;
    tx.select_into("select max(lsh) from bill", {}, {&lsh});
    return lsh;
  }

  testing::TempDatabase db_;
  std::unique_ptr<Transaction> a_, b_;
};

TEST_F(WriteLockTest, AReadBesideAPendingWriteSeesCommittedDataWithoutWaiting) {
  ASSERT_EQ(a_->execute("insert into bill values ('0000000002')"), 0);
  EXPECT_EQ(highest(*b_).debug(), "0000000001");
  EXPECT_EQ(b_->sqlresult, 0) << "a read that waited for the writer would have timed out: " << b_->sqlerrtext;
  ASSERT_EQ(a_->commit(), 0);
  EXPECT_EQ(highest(*b_).debug(), "0000000002");
}

TEST_F(WriteLockTest, ASecondWriterIsRefusedWhileTheFirstHoldsTheLock) {
  ASSERT_EQ(a_->execute("insert into bill values ('0000000002')"), 0);
  EXPECT_EQ(b_->execute("insert into bill values ('0000000002')"), -1);
  EXPECT_EQ(b_->sqldbcode, db_.code(5, "55P03")) << "busy, the lock not had in time: " << b_->sqlerrtext;
  // A refused write leaves no transaction open on b_, so it can ask again later without a
  // rollback.
  EXPECT_FALSE(b_->in_write());
  EXPECT_EQ(b_->lock_for_write(), -1);
  ASSERT_EQ(a_->commit(), 0);
  EXPECT_EQ(b_->lock_for_write(), 0);
  EXPECT_TRUE(b_->in_write());
  EXPECT_EQ(b_->rollback(), 0);
}

TEST_F(WriteLockTest, AWaitingWriterGetsTheLockOnceTheFirstCommits) {
  auto patient = db_.connect(5000);
  ASSERT_EQ(a_->lock_for_write(), 0);
  // The call blocks until the lock is free, so it runs on its own thread. patient is declared
  // before the future and therefore outlives it; the future of std::async waits for its thread
  // when destroyed, even if an ASSERT leaves the test early.
  auto waiting = std::async(std::launch::async, [&] { return patient->lock_for_write(); });
  // Still waiting after 100 ms shows that the lock was not granted early; the 5000 ms timeout
  // leaves ample time for the commit.
  EXPECT_EQ(waiting.wait_for(100ms), std::future_status::timeout);
  ASSERT_EQ(a_->commit(), 0);
  EXPECT_EQ(waiting.get(), 0);
  EXPECT_EQ(patient->rollback(), 0);
}

TEST_F(WriteLockTest, WhatIsReadUnderTheLockCannotChangeUntilCommit) {
  // The lock is taken before the read. With the order reversed, b_ could insert the same next
  // number between a_'s read and its write.
  ASSERT_EQ(a_->lock_for_write(), 0);
  Value seen = highest(*a_);
  EXPECT_EQ(b_->execute("insert into bill values ('0000000002')"), -1);
  ASSERT_EQ(a_->execute("insert into bill values (:lsh)", {"0000000002"}), 0);
  EXPECT_EQ(highest(*a_).debug(), "0000000002");
  EXPECT_EQ(seen.debug(), "0000000001");
  ASSERT_EQ(a_->commit(), 0);
  EXPECT_EQ(highest(*b_).debug(), "0000000002");
}

}  // namespace
}  // namespace rt::sql
