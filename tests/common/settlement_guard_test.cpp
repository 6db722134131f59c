/*
 * Checks when a change of a bill's status is refused, judged by the number of its settlement
 * records. Each test passes an edit event through judge, which returns the notice shown or empty
 * text if the value is taken. The demo data sits behind a backend that counts statements and can
 * fail them.
 */
#include "common/settlement_guard.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "host/database.h"
#include "runtime/sql/sqlite_backend.h"
#include "tests/seams/faulty_backend.h"

namespace {

using common::SettlementGuard;
// The purchase-receipt window's wording of the count.
constexpr SettlementGuard purchase_receipts{"select count ( *) from yfk_gys where lb ='0' and lsh =:lsh"};

// The demo data over a backend that counts and fails statements on demand.
class SettlementGuardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rt::sql::DbError error;
    auto faulty = std::make_unique<rt::sql::FaultyBackend>(rt::sql::SqliteBackend::open(":memory:", &error));
    // The raw pointer is taken before ownership moves to the transaction, and it is valid only
    // while that backend stays attached.
    backend = faulty.get();
    sqlca.attach(std::move(faulty));
    std::string why;
    ASSERT_TRUE(host::Database::load(sqlca, host::DatabaseContents::Demo, why)) << why;
  }
  // The notice shown for the change, "" when the value is taken.
  std::string judge(const rt::Value& current_bill, const char* column, const char* value, long row = 1) {
    // Notices of an earlier call must go first, or a taken value would look like a refusal in the
    // comparison below.
    dialogs.clear();
    rt::EventArgs change;
    change.row = row;
    change.dwo = column;
    change.data = value;
    bool refused = purchase_receipts.refuses(sqlca, dialogs, current_bill, change);
    EXPECT_EQ(refused, !dialogs.shown().empty()) << "a refusal always tells why, a taken value never";
    if (!refused) return "";
    EXPECT_EQ(dialogs.shown().back().title, "系统提示");
    return dialogs.shown().back().text;
  }

  rt::sql::Transaction sqlca;
  rt::sql::FaultyBackend* backend = nullptr;
  rt::ui::ScriptedDialogs dialogs;
};

struct RuleCase {
  const char* bill;
  const char* value;
  const char* notice;
};

// Status 0 is refused when the bill has records, and 1 and 2 when it has none. Status 3 is taken
// both ways.
TEST_F(SettlementGuardTest, StatusMustAgreeWithTheSettlementRecords) {
  const std::string with = SettlementGuard::kHasRecords, without = SettlementGuard::kHasNoRecords;
  // 0000000005 has one record, 0000000006 two; 0000000002 has only a record
  // of another category, 0000000003 none at all.
  const RuleCase cases[] = {
      {"0000000005", "0", with.c_str()},
      {"0000000005", "1", ""},
      {"0000000005", "2", ""},
      {"0000000005", "3", ""},
      {"0000000006", "0", with.c_str()},
      {"0000000003", "0", ""},
      {"0000000003", "1", without.c_str()},
      {"0000000003", "2", without.c_str()},
      {"0000000003", "3", ""},
      {"0000000002", "1", without.c_str()},
      {"0000000002", "0", ""},
      {"0000000005", "9", ""},
      {"0000000003", "", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(judge(c.bill, "zt", c.value), c.notice) << c.bill << " " << c.value;
}

TEST_F(SettlementGuardTest, OnlyStatusChangesOnARowAreJudgedAndOnlyThoseQuery) {
  // The load has already run statements, so only the difference counts: none for another column or
  // row 0, one for a judged change.
  long before = backend->statements_run();
  EXPECT_EQ(judge("0000000003", "gys", "1"), "");
  EXPECT_EQ(judge("0000000003", "rkrq", "2"), "");
  EXPECT_EQ(judge("0000000003", "zt", "1", 0), "");
  EXPECT_EQ(backend->statements_run(), before);
  EXPECT_NE(judge("0000000003", "zt", "1"), "");
  EXPECT_EQ(backend->statements_run(), before + 1);
}

// A failed count is treated as zero: bill 0000000005 has a record, yet 1 is refused and 0 is
// taken. The failure is armed again because it covers a single statement.
TEST_F(SettlementGuardTest, ACountThatFailsJudgesTheBillAsOneWithoutRecords) {
  backend->fail_statement(1);
  EXPECT_EQ(judge("0000000005", "zt", "1"), SettlementGuard::kHasNoRecords);
  backend->fail_statement(1);
  EXPECT_EQ(judge("0000000005", "zt", "0"), "");
}

// An empty bill number is counted like any other, so one record stored under it turns the answer
// for status 0 into a refusal.
TEST_F(SettlementGuardTest, NoCurrentBillCountsTheRecordsOfTheEmptyNumber) {
  EXPECT_EQ(judge("", "zt", "2"), SettlementGuard::kHasNoRecords);
  ASSERT_EQ(sqlca.execute("INSERT INTO yfk_gys (lb, lsh) VALUES ('0', '')"), 0);
  EXPECT_EQ(judge("", "zt", "0"), SettlementGuard::kHasRecords);
}

}  // namespace
