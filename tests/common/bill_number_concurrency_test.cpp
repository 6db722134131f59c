// Two saves on two connections to one database file, interleaved at the
// points where a lost lock would hand both the same bill number.
#include <gtest/gtest.h>

#include <chrono>
#include <future>

#include "common/bill_number.h"
#include "tests/support/bill_sequences.h"
#include "tests/support/demo_db.h"

namespace {

using namespace std::chrono_literals;
using common::BillNumber;
namespace sequences = test_support::sequences;
using test_support::DemoDb;
using test_support::query_value;

using Numbering = std::future<std::optional<std::string>>;

// The end of a save: its lines under `number`, committed.
void write_lines(rt::sql::Transaction& tx, const std::string& number) {
  for (const char* material : {"Z0001", "M0001"})
    ASSERT_EQ(tx.execute("insert into cl_rk (lsh, rkrq, gys, djr, clbh, qty) values "
                         "(:lsh, '2026-03-10 10:00:00', 'G001', '0001', :clbh, 1)",
                         {number, material}),
              0)
        << tx.sqlerrtext;
  ASSERT_EQ(tx.commit(), 0) << tx.sqlerrtext;
}

// The operation-log row of a new bill, committed at once: the save's lock ends.
void commit_log_row(rt::sql::Transaction& tx, const std::string& number) {
  tx.execute("insert into OptLog (actname, logid, begtime, nr) values ('张伟', '0001', '2026-03-10 10:00:00', :nr)",
             {"材料入库单编号：" + number + "材料入库单新增。"});
  ASSERT_EQ(tx.commit(), 0) << tx.sqlerrtext;
}

long long lines_of(rt::sql::Transaction& tx, const std::string& number) {
  return query_value(tx, "select count(*) from cl_rk where lsh = :lsh", {number}, rt::Type::Long).as_long();
}

// A numbering call started on another thread must still be waiting for the lock.
void expect_waiting(Numbering& numbering) {
  EXPECT_EQ(numbering.wait_for(100ms), std::future_status::timeout)
      << "the second save got a number while the first one held the lock";
}

TEST(BillNumberAcrossConnections, SecondSaveWaitsForTheFirstAndTakesTheNextNumber) {
  DemoDb db;  // the demo's highest receipt is 0000000006
  std::unique_ptr<rt::sql::Transaction> other = db.connect_another();

  std::optional<std::string> first = BillNumber::take(db.sqlca(), sequences::purchase_receipts);
  ASSERT_EQ(first, "0000000007");
  Numbering second =
      std::async(std::launch::async, [&] { return BillNumber::take(*other, sequences::direct_receipts); });
  expect_waiting(second);
  write_lines(db.sqlca(), *first);

  std::optional<std::string> second_number = second.get();
  ASSERT_EQ(second_number, "0000000008");
  write_lines(*other, *second_number);
  EXPECT_EQ(lines_of(db.sqlca(), "0000000007"), 2);
  EXPECT_EQ(lines_of(db.sqlca(), "0000000008"), 2);
}

TEST(BillNumberAcrossConnections, ANumberStoredWhileTheLogRowWasCommittedIsGivenUp) {
  DemoDb db;
  std::unique_ptr<rt::sql::Transaction> other = db.connect_another();

  std::optional<std::string> first = BillNumber::take(db.sqlca(), sequences::direct_receipts);
  ASSERT_EQ(first, "0000000007");
  commit_log_row(db.sqlca(), *first);

  // Meanwhile a purchase receipt is numbered and stored on the other desk.
  std::optional<std::string> second = BillNumber::take(*other, sequences::purchase_receipts);
  ASSERT_EQ(second, "0000000007");
  ASSERT_EQ(BillNumber::confirm_unused(*other, sequences::purchase_receipts, *second), "0000000007");
  write_lines(*other, *second);

  std::optional<std::string> confirmed = BillNumber::confirm_unused(db.sqlca(), sequences::direct_receipts, *first);
  ASSERT_EQ(confirmed, "0000000008");
  write_lines(db.sqlca(), *confirmed);
  EXPECT_EQ(lines_of(db.sqlca(), "0000000007"), 2);
  EXPECT_EQ(lines_of(db.sqlca(), "0000000008"), 2);
}

TEST(BillNumberAcrossConnections, TwoSavesBetweenLogRowAndLinesAreKeptApartByTheLock) {
  DemoDb db;
  std::unique_ptr<rt::sql::Transaction> other = db.connect_another();

  // Both number before either stores a line, and both commit their log rows.
  std::optional<std::string> first = BillNumber::take(db.sqlca(), sequences::direct_receipts);
  commit_log_row(db.sqlca(), *first);
  std::optional<std::string> second = BillNumber::take(*other, sequences::direct_receipts);
  commit_log_row(*other, *second);
  ASSERT_EQ(first, "0000000007");
  ASSERT_EQ(second, "0000000007");

  ASSERT_EQ(BillNumber::confirm_unused(db.sqlca(), sequences::direct_receipts, *first), "0000000007");
  Numbering reconfirmed = std::async(
      std::launch::async, [&] { return BillNumber::confirm_unused(*other, sequences::direct_receipts, *second); });
  expect_waiting(reconfirmed);
  write_lines(db.sqlca(), *first);

  std::optional<std::string> moved = reconfirmed.get();
  ASSERT_EQ(moved, "0000000008");
  write_lines(*other, *moved);
  EXPECT_EQ(lines_of(db.sqlca(), "0000000007"), 2);
  EXPECT_EQ(lines_of(db.sqlca(), "0000000008"), 2);
  EXPECT_EQ(
      query_value(db.sqlca(), "select count(*) from OptLog where nr like '%0000000007%新增。'", {}, rt::Type::Long)
          .as_long(),
      2);
}

}  // namespace
