/*
 * Checks how bill numbers are derived, taken and confirmed, first as a plain rule over one value
 * and then against a SQLite demo database. Taking or confirming a number leaves a write
 * transaction open, so the tests either roll it back or store a row and commit on the same
 * connection. A refusal is expected as an empty optional.
 */
#include "common/bill_number.h"

#include <gtest/gtest.h>

#include "runtime/sql/sqlite_backend.h"
#include "tests/support/bill_sequences.h"
#include "tests/support/demo_db.h"

namespace {

using common::BillNumber;
using common::BillSequence;
namespace sequences = test_support::sequences;
using test_support::DemoDb;
using test_support::execute_and_commit;

struct NextCase {
  rt::Value highest;
  std::optional<std::string> next;
};

// A stored number counts only as ten ASCII digits, while null and empty text mean no bill yet and
// give the first number. The blank and minus cases are ten characters long too, so checking the
// length alone would let them through.
TEST(BillNumberRule, NextNumberIsTheHighestPlusOneOrRefused) {
  const NextCase cases[] = {
      {rt::Value::null(rt::Type::String), "0000000001"},
      {"", "0000000001"},
      {"0000000001", "0000000002"},
      {"0000000123", "0000000124"},
      {"0000000999", "0000001000"},
      {"0999999999", "1000000000"},
      {"9999999998", "9999999999"},
      {"9999999999", std::nullopt},  // the rule would wrap to ten zeros
      {"123", std::nullopt},
      {"00000000123", std::nullopt},
      {"00000001a3", std::nullopt},
      {" 000000123", std::nullopt},
      {"-000000123", std::nullopt},
      {"０００００００１２３", std::nullopt},  // full-width digits
  };
  for (const NextCase& c : cases) EXPECT_EQ(BillNumber::next_after(c.highest), c.next) << c.highest.debug();
}

// ASSERT_EQ leaves only this helper, so after a failed insert the test is marked failed but the
// caller still runs on.
void store_receipt(rt::sql::Transaction& tx, const std::string& number, long long order_line) {
  ASSERT_EQ(execute_and_commit(tx,
                               "insert into cl_rk (lsh, rkrq, gys, djr, clbh, qty, sbillno_id) values "
                               "(:lsh, '2026-03-10 10:00:00', 'G001', '0001', 'Z0001', 1, :id)",
                               {number, order_line}),
            0)
      << tx.sqlerrtext;
}

// The rollback ends the write that take opened, so the number stays unused and the next call
// starts with nothing pending.
std::optional<std::string> take_and_release(rt::sql::Transaction& tx, const BillSequence& sequence) {
  std::optional<std::string> number = BillNumber::take(tx, sequence);
  tx.rollback();
  return number;
}

TEST(BillNumberTake, EveryTableStartsAtTheFirstNumber) {
  DemoDb db(host::DatabaseContents::Empty);
  for (const BillSequence& s :
       {sequences::purchase_receipts, sequences::direct_receipts, sequences::issues, sequences::dispatch_slips})
    EXPECT_EQ(take_and_release(db.sqlca(), s), "0000000001") << s.max_statement;
}

// The last stored number labels a failure through back(), so a case needs at least one entry.
struct StoredCase {
  std::vector<std::string> stored;
  std::optional<std::string> next;
};

TEST(BillNumberTake, FollowsTheHighestStoredNumberOrRefuses) {
  const StoredCase cases[] = {
      {{"0000000007", "0000000123", "0000000045"}, "0000000124"},
      {{"0000000123", "9999999999"}, std::nullopt},
      {{"0000000123", "12345"}, std::nullopt},  // "12345" is the text maximum
      {{"0000000123", "ABC"}, std::nullopt},
  };
  for (const StoredCase& c : cases) {
    // A new empty database for each case keeps the rows of one case from raising the maximum of
    // the next.
    DemoDb db(host::DatabaseContents::Empty);
    for (const std::string& number : c.stored) store_receipt(db.sqlca(), number, 0);
    EXPECT_EQ(take_and_release(db.sqlca(), sequences::purchase_receipts), c.next) << c.stored.back();
  }
}

TEST(BillNumberTake, BothReceiptWindowsShareOneSequence) {
  DemoDb db(host::DatabaseContents::Empty);
  store_receipt(db.sqlca(), "0000000007", 3);  // a purchase receipt
  std::optional<std::string> direct = BillNumber::take(db.sqlca(), sequences::direct_receipts);
  ASSERT_EQ(direct, "0000000008");
  store_receipt(db.sqlca(), *direct, 0);
  EXPECT_EQ(take_and_release(db.sqlca(), sequences::purchase_receipts), "0000000009");
}

TEST(BillNumberTake, HoldsTheWriteLockOfTheSavingTransaction) {
  DemoDb db(host::DatabaseContents::Empty);
  ASSERT_EQ(BillNumber::take(db.sqlca(), sequences::purchase_receipts), "0000000001");
  // SQLite admits one writer at a time, so holding the write keeps another connection from storing
  // the same number before this one ends.
  EXPECT_TRUE(db.sqlca().in_write());
  db.sqlca().rollback();
}

TEST(BillNumberTake, AFailedReadRefuses) {
  // The connection itself succeeds but its database has no tables, so the query for the maximum is
  // what fails.
  rt::sql::Transaction no_tables;
  ASSERT_TRUE(rt::sql::connect_sqlite(no_tables, ":memory:"));
  EXPECT_EQ(BillNumber::take(no_tables, sequences::purchase_receipts), std::nullopt);
  EXPECT_EQ(no_tables.sqlresult, -1);
}

TEST(BillNumberConfirm, KeepsAnUnusedNumberAndRenumbersAUsedOne) {
  DemoDb db;  // the demo's highest receipt is 0000000006
  EXPECT_EQ(BillNumber::confirm_unused(db.sqlca(), sequences::direct_receipts, "0000000007"), "0000000007");
  // 0000000003 is already stored, so it is replaced by the highest plus one, 6 + 1 = 7.
  EXPECT_EQ(BillNumber::confirm_unused(db.sqlca(), sequences::direct_receipts, "0000000003"), "0000000007");
  EXPECT_TRUE(db.sqlca().in_write());
  db.sqlca().rollback();
}

TEST(BillNumberConfirm, AFailedCheckRefuses) {
  rt::sql::Transaction no_tables;
  ASSERT_TRUE(rt::sql::connect_sqlite(no_tables, ":memory:"));
  EXPECT_EQ(BillNumber::confirm_unused(no_tables, sequences::issues, "0000000001"), std::nullopt);
}

}  // namespace
