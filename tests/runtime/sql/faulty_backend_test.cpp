/*
 * Injects failures between a transaction and an in-memory SQLite database, then checks the codes
 * reported and the rows that survive. The transaction owns the faulty backend, while the fixture
 * keeps a plain pointer to arm it. A fault has to be armed before the call it should hit.
 */
#include "tests/seams/faulty_backend.h"

#include <gtest/gtest.h>

#include "runtime/sql/sqlite_backend.h"
#include "runtime/sql/transaction.h"

namespace rt::sql {
namespace {

class FaultyBackendTest : public ::testing::Test {
 protected:
  void SetUp() override {
    DbError error;
    auto faulty = std::make_unique<FaultyBackend>(SqliteBackend::open(":memory:", &error));
    // Taken before the move, which leaves the unique_ptr null.
    faults_ = faulty.get();
    sqlca_.attach(std::move(faulty));
    ASSERT_EQ(sqlca_.execute("create table bill (lsh varchar(10))"), 0);
  }

  std::vector<std::string> stored() {
    Cursor c(sqlca_, "select lsh from bill order by lsh", {});
    c.open();
    std::vector<std::string> rows;
    Value lsh;
    while (c.fetch({&lsh}) == 0) rows.push_back(lsh.debug());
    return rows;
  }

  Transaction sqlca_;
  FaultyBackend* faults_ = nullptr;
};

TEST_F(FaultyBackendTest, TheArmedStatementFailsAndChangesNothing) {
  // Counting starts at arming, not at the fixture's create table: the first insert passes and the
  // second fails.
  faults_->fail_statement(2);
  EXPECT_EQ(sqlca_.execute("insert into bill values ('1')"), 0);
  EXPECT_EQ(sqlca_.execute("insert into bill values ('2')"), -1);
  EXPECT_EQ(sqlca_.sqldbcode, FaultyBackend::kInjectedCode);
  EXPECT_NE(sqlca_.sqlerrtext.find("injected"), std::string::npos);
  EXPECT_EQ(sqlca_.execute("insert into bill values ('3')"), 0);
  EXPECT_EQ(sqlca_.commit(), 0);
  EXPECT_EQ(stored(), (std::vector<std::string>{"1", "3"}));
}

TEST_F(FaultyBackendTest, TransactionControlIsNotCountedAsAStatement) {
  // The fixture has already run a statement, so only the difference is compared.
  long before = faults_->statements_run();
  sqlca_.execute("insert into bill values ('1')");  // BEGIN IMMEDIATE goes first, uncounted
  sqlca_.commit();
  EXPECT_EQ(faults_->statements_run() - before, 1);
}

TEST_F(FaultyBackendTest, AFailedSelectIntoLeavesItsTarget) {
  faults_->fail_statement(1);
  // A recognisable starting value, since a count written despite the failure would replace it.
  Value n = "kept";
  EXPECT_EQ(sqlca_.select_into("select count(*) from bill", {}, {&n}), -1);
  EXPECT_EQ(n.debug(), "kept");
}

TEST_F(FaultyBackendTest, AFailedCommitLeavesTheWorkOpenForRollback) {
  sqlca_.execute("insert into bill values ('1')");
  faults_->fail_commit();
  EXPECT_EQ(sqlca_.commit(), -1);
  EXPECT_EQ(sqlca_.sqldbcode, FaultyBackend::kInjectedCode);
  // The failed commit must keep the write open, or the rollback would have no insert to undo.
  EXPECT_TRUE(sqlca_.in_write());
  EXPECT_EQ(sqlca_.rollback(), 0);
  EXPECT_TRUE(stored().empty());
  sqlca_.execute("insert into bill values ('2')");
  EXPECT_EQ(sqlca_.commit(), 0) << "the fault fires once";
  EXPECT_EQ(stored(), (std::vector<std::string>{"2"}));
}

}  // namespace
}  // namespace rt::sql
