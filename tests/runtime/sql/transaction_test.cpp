/*
 * Runs statements through Transaction in the ways its callers do: select_into for one row, Cursor
 * and Query for several, execute and write for changes, with commit or rollback to end them. Calls
 * answer 0 for success, 100 for no row and -1 for failure, and the outcome can also be read from
 * sqlresult, sqldbcode and sqlerrtext. Tests on the fixture begin with two committed rows, and
 * their first write opens a transaction without being asked. Where db_.on_server() is consulted,
 * SQLite and the server behave differently.
 */
#include "runtime/sql/transaction.h"

#include <gtest/gtest.h>

#include "runtime/sql/sqlite_backend.h"
#include "temp_database.h"

namespace rt::sql {
namespace {

// The parse result is dereferenced unchecked, so the text must be a valid number.
Decimal dec(std::string_view text) { return *Decimal::parse(text); }

// One table of every kind of column, with two committed rows.
class TransactionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    sqlca_ = db_.connect();
    ASSERT_EQ(sqlca_->execute("create table bill (" + db_.id_key() +
                              ", lsh varchar(10), "
                              "qty numeric(18,3), rkrq datetime, bz varchar(100))"),
              0);
    insert("0000000001", dec("0.8"), DateTime{{2026, 3, 1}, {10, 0, 0, 0}}, "华光");
    insert("0000000002", dec("12.345"), DateTime{{2026, 3, 1}, {23, 59, 59, 500000}}, Value::null(Type::String));
    // With these rows committed, a rollback inside a test returns to exactly two rows and ids 1
    // and 2.
    ASSERT_EQ(sqlca_->commit(), 0);
  }

  // The values match the named variables by position. An ASSERT here leaves only this helper, so a
  // test goes on after a failed insert. The insert also opens a transaction, which the caller has
  // to end.
  void insert(const Value& lsh, const Value& qty, const Value& rkrq, const Value& bz) {
    ASSERT_EQ(
        sqlca_->execute("insert into bill (lsh, qty, rkrq, bz) values (:lsh, :qty, :rkrq, :bz)", {lsh, qty, rkrq, bz}),
        0)
        << sqlca_->sqlerrtext;
  }

  // Counts on the connection it is given, so that connection's own uncommitted rows are included.
  // A failed select leaves the null in place and gives -1, which cannot be taken for an empty
  // table's 0.
  long count(Transaction& tx) {
    Value n = Value::null(Type::Long);
    tx.select_into("select count(*) from bill", {}, {&n});
    return n.is_null() ? -1 : static_cast<long>(n.as_long());
  }

  // The database must outlive the connection: members are destroyed in reverse order, so sqlca_
  // closes before the folder is removed.
  testing::TempDatabase db_;
  std::unique_ptr<Transaction> sqlca_;
};

TEST_F(TransactionTest, SelectIntoConvertsEachColumnToItsTargetsType) {
  Value qty = Value::null(Type::Decimal), rkrq = Value::null(Type::DateTime), bz, id = Value::null(Type::Long);
  ASSERT_EQ(sqlca_->select_into("select qty, rkrq, bz, id from bill where lsh = :lsh", {"0000000001"},
                                {&qty, &rkrq, &bz, &id}),
            0);
  EXPECT_EQ(qty.type(), Type::Decimal);
  EXPECT_EQ(qty.as_decimal().str(), "0.8");
  EXPECT_EQ(rkrq.debug(), "2026-03-01 10:00:00");
  EXPECT_EQ(bz.debug(), "华光");
  EXPECT_EQ(id.as_long(), 1);
}

TEST_F(TransactionTest, SelectIntoKeepsMicrosecondsAndDecimalPlaces) {
  Value qty = Value::null(Type::Decimal), rkrq = Value::null(Type::DateTime), text;
  // The same column is read twice, once as a DateTime and once into a plain Value, which shows the
  // stored text with all six digits of the fraction.
  ASSERT_EQ(sqlca_->select_into("select qty, rkrq, rkrq from bill where lsh = '0000000002'", {}, {&qty, &rkrq, &text}),
            0);
  EXPECT_EQ(qty.as_decimal(), dec("12.345"));
  EXPECT_EQ(rkrq.as_datetime().time.microsecond, 500000);
  EXPECT_EQ(text.debug(), "2026-03-01 23:59:59.500000");
}

// The null takes its type from the target and not from the column: the literal null in the select
// has no type of its own, yet qty ends as a Decimal null.
TEST_F(TransactionTest, SelectIntoANullColumnSetsTheTargetNullOfItsType) {
  Value bz = "old", qty = Value(dec("5"));
  ASSERT_EQ(sqlca_->select_into("select bz, null from bill where lsh = '0000000002'", {}, {&bz, &qty}), 0);
  EXPECT_TRUE(bz.is_null());
  EXPECT_EQ(bz.type(), Type::String);
  EXPECT_TRUE(qty.is_null());
  EXPECT_EQ(qty.type(), Type::Decimal);
}

// Finding no row is not an error, and the target still holds its old value, so a caller can tell
// only from the result that nothing was read.
TEST_F(TransactionTest, SelectIntoFindingNoRowGives100AndLeavesTheTargets) {
  Value bz = "kept";
  EXPECT_EQ(sqlca_->select_into("select bz from bill where lsh = :lsh", {"9999999999"}, {&bz}), 100);
  EXPECT_EQ(sqlca_->sqlresult, 100);
  EXPECT_EQ(bz.debug(), "kept");
}

TEST_F(TransactionTest, FailuresGiveMinusOneWithTheDatabasesCodeAndTextAndLeaveTheTargets) {
  struct Case {
    const char* sql;
    std::vector<Value> params;
    long dbcode;  // -1: any non-zero code of the database
  } cases[] = {
      {"select bz from no_such_table", {}, -1},
      {"select bz, qty from bill where lsh = '0000000001'", {}, 0},  // two columns, one target
      {"select bz from bill", {}, 0},                                // more than one row
      {"select bz from bill where lsh = :lsh", {}, 0},               // a host variable without value
  };
  for (const auto& c : cases) {
    Value bz = "kept";
    EXPECT_EQ(sqlca_->select_into(c.sql, c.params, {&bz}), -1) << c.sql;
    EXPECT_EQ(sqlca_->sqlresult, -1) << c.sql;
    EXPECT_FALSE(sqlca_->sqlerrtext.empty()) << c.sql;
    // Only -1 in the table asks for a database code; the 0 of the other cases makes no demand on
    // sqldbcode.
    if (c.dbcode == -1) {
      EXPECT_NE(sqlca_->sqldbcode, 0) << c.sql;
    }
    EXPECT_EQ(bz.debug(), "kept") << c.sql;
  }
  // A call that succeeds clears the error text left by the failures before it.
  Value bz;
  EXPECT_EQ(sqlca_->select_into("select bz from bill where lsh = '0000000001'", {}, {&bz}), 0);
  EXPECT_EQ(sqlca_->sqlerrtext, "");
}

TEST_F(TransactionTest, CursorFetchesEveryRowThenReports100) {
  Cursor cursor(*sqlca_, "select lsh, qty from bill where qty > :min order by lsh", {dec("0.1")});
  ASSERT_EQ(cursor.open(), 0);
  Value lsh, qty = Value::null(Type::Decimal);
  std::vector<std::string> fetched;
  // The loop stops on anything but 0, so the check for 100 after it tells the end of the rows from
  // a failed fetch.
  for (cursor.fetch({&lsh, &qty}); sqlca_->sqlresult == 0; cursor.fetch({&lsh, &qty})) {
    fetched.push_back(lsh.debug() + "=" + qty.debug());
  }
  EXPECT_EQ(sqlca_->sqlresult, 100);
  EXPECT_EQ(fetched, (std::vector<std::string>{"0000000001=0.8", "0000000002=12.345"}));
  EXPECT_EQ(cursor.fetch({&lsh, &qty}), 100) << "a finished cursor must not start over";
  EXPECT_EQ(cursor.close(), 0);
  // After close the cursor is no longer merely finished: a fetch is now an error, -1 instead of
  // 100.
  EXPECT_EQ(cursor.fetch({&lsh, &qty}), -1);
}

// The constructor reports nothing; a bad statement shows at open(), with the unknown column named
// in the error text.
TEST_F(TransactionTest, CursorOverABadStatementFailsToOpen) {
  Cursor cursor(*sqlca_, "select nothing from bill", {});
  EXPECT_EQ(cursor.open(), -1);
  EXPECT_NE(sqlca_->sqlerrtext.find("nothing"), std::string::npos);
}

TEST_F(TransactionTest, CommitAndRollbackWithNothingOpenSucceed) {
  EXPECT_FALSE(sqlca_->in_write());
  EXPECT_EQ(sqlca_->commit(), 0);
  EXPECT_EQ(sqlca_->rollback(), 0);
  EXPECT_EQ(sqlca_->rollback(), 0);
}

TEST_F(TransactionTest, TheFirstWriteOpensATransactionThatLastsUntilRollback) {
  Value n = Value::null(Type::Long);
  sqlca_->select_into("select count(*) from bill", {}, {&n});
  EXPECT_FALSE(sqlca_->in_write()) << "a read takes no lock";
  insert("0000000003", dec("1"), Value::null(Type::DateTime), "");
  EXPECT_TRUE(sqlca_->in_write());
  // This second write joins the transaction opened by the insert, so the single rollback below
  // undoes both: the count goes from 3 back to 2 and bz returns to its committed text.
  sqlca_->execute("update bill set bz = 'x' where lsh = '0000000001'");
  EXPECT_EQ(count(*sqlca_), 3);
  EXPECT_EQ(sqlca_->rollback(), 0);
  EXPECT_FALSE(sqlca_->in_write());
  EXPECT_EQ(count(*sqlca_), 2);
  Value bz;
  sqlca_->select_into("select bz from bill where lsh = '0000000001'", {}, {&bz});
  EXPECT_EQ(bz.debug(), "华光");
}

// On SQLite only the failed statement is undone; the server ends the whole
// transaction, and its COMMIT then fails rather than report the work saved.
TEST_F(TransactionTest, AFailedWriteKeepsTheTransactionOpenForTheCallersRollback) {
  insert("0000000003", dec("1"), Value::null(Type::DateTime), "");
  EXPECT_EQ(sqlca_->execute("update bill set nothing = 1"), -1);
  EXPECT_TRUE(sqlca_->in_write());
  // On SQLite the commit saves the insert made before the failure, giving 3 rows. On the server it
  // is refused and the 2 committed rows remain. Either way the transaction is over afterwards.
  EXPECT_EQ(sqlca_->commit(), db_.on_server() ? -1 : 0);
  EXPECT_FALSE(sqlca_->in_write());
  EXPECT_EQ(count(*sqlca_), db_.on_server() ? 2 : 3);
}

TEST_F(TransactionTest, QueryAndWriteServeTheDataWindowEngine) {
  long long changed = -1;
  // Starting changed at -1 shows that write() really sets it. Positional ? marks are accepted here
  // as well as the named variables used below.
  ASSERT_EQ(sqlca_->write("insert into bill (lsh, qty) values (?, ?)", {"0000000003", dec("2.5")}, &changed), 0);
  EXPECT_EQ(changed, 1);
  EXPECT_EQ(sqlca_->last_insert_id(), 3);
  ASSERT_EQ(sqlca_->write("update bill set bz = :bz", {"改"}, &changed), 0);
  // The update has no where clause, so it also touches the row inserted a moment ago and not yet
  // committed.
  EXPECT_EQ(changed, 3);
  Query q = sqlca_->query("select lsh, qty from bill where lsh >= :a1 order by lsh", {"0000000002"});
  ASSERT_TRUE(q.ok());
  std::vector<std::string> rows;
  while (q.next() == StepResult::Row)
    rows.push_back(q.get(0, Type::String).debug() + "=" + q.get(1, Type::Decimal).debug());
  EXPECT_EQ(rows, (std::vector<std::string>{"0000000002=12.345", "0000000003=2.5"}));
  // A query that cannot be prepared still returns an object; ok() is false and the failure is
  // recorded on the transaction.
  EXPECT_FALSE(sqlca_->query("select from", {}).ok());
  EXPECT_EQ(sqlca_->sqlresult, -1);
  EXPECT_EQ(sqlca_->rollback(), 0);
}

TEST_F(TransactionTest, BoundDecimalsAndDatetimesCompareWithStoredValues) {
  // Comparison is by value, so 0.80 finds the stored 0.8. The sum 0.7 + 0.1 must be exactly 0.8
  // for <= to count that row; as a binary fraction it would fall just below and count 0. The row
  // at 23:59:59.5 lies after 23:59:59, so it counts for > and not for <=.
  struct Case {
    const char* sql;
    Value param;
    long count;
  } cases[] = {
      {"select count(*) from bill where qty = :q", dec("0.80"), 1},
      {"select count(*) from bill where qty <= :q", dec("0.7") + Value(dec("0.1")), 1},
      {"select count(*) from bill where qty > :q", Decimal(12), 1},
      {"select count(*) from bill where rkrq >= :t", DateTime{{2026, 3, 1}, {10, 0, 0, 0}}, 2},
      {"select count(*) from bill where rkrq > :t", DateTime{{2026, 3, 1}, {23, 59, 59, 0}}, 1},
      {"select count(*) from bill where rkrq <= :t", DateTime{{2026, 3, 1}, {23, 59, 59, 0}}, 1},
      {"select count(*) from bill where rkrq >= :t", Date{2026, 3, 2}, 0},
  };
  for (const auto& c : cases) {
    Value n = Value::null(Type::Long);
    ASSERT_EQ(sqlca_->select_into(c.sql, {c.param}, {&n}), 0) << c.sql;
    EXPECT_EQ(n.as_long(), c.count) << c.sql << " with " << c.param.debug();
  }
}

TEST_F(TransactionTest, SumsOfStoredDecimalsReadBackExactly) {
  insert("0000000003", dec("0.7"), Value::null(Type::DateTime), "");
  insert("0000000004", dec("0.1"), Value::null(Type::DateTime), "");
  Value sum = Value::null(Type::Decimal);
  // The condition leaves only the two rows just inserted. SQLite adds fractions in floating point,
  // where 0.7 + 0.1 is slightly less than 0.8, so reading the sum as a Decimal has to bring back
  // the exact value.
  sqlca_->select_into("select sum(qty) from bill where lsh > '0000000002'", {}, {&sum});
  EXPECT_EQ(sum.as_decimal(), dec("0.8"));
}

TEST_F(TransactionTest, EveryConnectionIsConfiguredForDurability) {
  struct Case {
    const char* pragma;
    const char* expected;
  };
  // In SQLite, synchronous 2 means FULL. The busy timeout is in milliseconds, so 5000 is the same
  // wait as the server's 5s.
  std::vector<Case> cases = {
      {"pragma journal_mode", "wal"}, {"pragma synchronous", "2"}, {"pragma busy_timeout", "5000"}};
  if (db_.on_server()) {
    cases = {{"show lock_timeout", "5s"}, {"show client_encoding", "UTF8"}, {"show DateStyle", "ISO, YMD"}};
  }
  for (const auto& c : cases) {
    Value v;
    sqlca_->select_into(c.pragma, {}, {&v});
    EXPECT_EQ(v.debug(), c.expected) << c.pragma;
  }
}

TEST(TransactionConnect, ReportsWhatWentWrong) {
  Transaction tx;
  // A transaction that was never connected answers -1 like any other failure.
  EXPECT_EQ(tx.execute("select 1"), -1);
  EXPECT_EQ(tx.commit(), -1);
  EXPECT_FALSE(rt::sql::connect_sqlite(tx, "/nonexistent-folder/materials.db"));
  EXPECT_EQ(tx.sqlresult, -1);
  EXPECT_FALSE(tx.connected());
  EXPECT_FALSE(tx.sqlerrtext.empty());
  // The failed attempt does not spoil the object: the same transaction can be connected
  // afterwards.
  EXPECT_TRUE(rt::sql::connect_sqlite(tx, ":memory:"));
  EXPECT_EQ(tx.execute("select 1"), 0);
}

TEST(TransactionConnect, RefusesTextsHoldingMoreThanOneStatement) {
  Transaction tx;
  ASSERT_TRUE(rt::sql::connect_sqlite(tx, ":memory:"));
  tx.execute("create table t (a)");
  // SQLite compiles only the first statement of a text and hands back the rest, so the drop would
  // otherwise be passed over in silence. A closing semicolon with nothing after it is accepted.
  EXPECT_EQ(tx.execute("insert into t values (1); drop table t"), -1);
  EXPECT_EQ(tx.execute("insert into t values (1);"), 0);
}

// Each refused statement is told with its own text, as the caller sent it,
// but not while its caller reports refusals itself.
TEST_F(TransactionTest, EveryRefusedStatementIsToldUnlessItsCallerReportsIt) {
  std::vector<std::string> told;
  sqlca_->on_refused = [&](const std::string& statement, const DbError& e) {
    told.push_back(statement + " | " + e.text);
  };
  Value n = Value::null(Type::Long);
  sqlca_->select_into("select count(*) from no_such_table", {}, {&n});
  // This one succeeds and must not be told. The insert after it is refused because id 1 is already
  // taken.
  sqlca_->execute("update bill set qty = 1 where lsh = '0000000001'");
  sqlca_->execute("insert into bill (id) values (1)");
  {
    // Silences on_refused only while it lives; the refused delete inside the block is the one
    // missing from the two told.
    Transaction::CallerReports reported(*sqlca_);
    sqlca_->execute("delete from no_such_table");
  }
  ASSERT_EQ(sqlca_->rollback(), 0);
  ASSERT_EQ(told.size(), 2u);
  // rfind with position 0 looks only at the start, so the statement must come first and unchanged.
  EXPECT_EQ(told[0].rfind("select count(*) from no_such_table | ", 0), 0u) << told[0];
  EXPECT_NE(told[0].find("no_such_table"), std::string::npos) << told[0];
  EXPECT_EQ(told[1].rfind("insert into bill (id) values (1) | ", 0), 0u) << told[1];
}

}  // namespace
}  // namespace rt::sql
