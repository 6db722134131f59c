// On SQLite, the searches that a growing history would make read whole
// tables: a bill number typed into a bill list's search, sent as a prefix,
// is looked up in the index that ignores case (as LIKE does), and the driver
// list steps through the drivers' index, each read by its own plan as SQLite
// gives it.
#include <gtest/gtest.h>

#include <string>

#include "direct_receipts/d_clrkyb_1.h"
#include "dispatch_slips/slip_statements.h"
#include "purchase_receipts/d_clrk_1.h"
#include "tests/support/demo_db.h"

namespace {

// Every step of the plan that reads `table`, one a line.
std::string table_reads(rt::sql::Backend& backend, const std::string& sql, const rt::Value& prefix,
                        const std::string& table) {
  auto plan = backend.prepare("EXPLAIN QUERY PLAN " + backend.translate(sql));
  EXPECT_TRUE(plan) << sql << ": " << backend.last_error().text;
  if (!plan) return "";
  for (int i = 1; i <= plan->parameter_count(); ++i) {
    rt::Value any_day = rt::DateTime{{2026, i == 2 ? 1 : 12, 1}, {0, 0, 0}};
    plan->bind(i, i == 1 ? prefix : i <= 3 ? any_day : rt::Value("%"));
  }
  std::string reads;
  while (plan->step() == rt::sql::StepResult::Row) {
    std::string step = plan->column(3, rt::Type::String).debug();
    if (step.find("SCAN " + table) != std::string::npos || step.find("SEARCH " + table) != std::string::npos)
      reads += step + "\n";
  }
  return reads;
}

TEST(SearchPlans, ATypedBillNumberIsLookedUpInTheIndexThatIgnoresCase) {
  struct Case {
    const rt::dw::Definition& list;
    const char* lines;
    const char* expected;
  } cases[] = {
      {purchase_receipts::d_clrk_1(), "cl_rk", "SEARCH cl_rk USING INDEX cl_rk_lsh_like (lsh>? AND lsh<?)\n"},
      {direct_receipts::d_clrkyb_1(), "cl_rk", "SEARCH cl_rk USING INDEX cl_rk_lsh_like (lsh>? AND lsh<?)\n"},
  };
  test_support::DemoDb db;
  if (db.on_server()) GTEST_SKIP() << "the server plans its own way";
  for (const Case& c : cases) {
    EXPECT_EQ(table_reads(*db.sqlca().backend(), c.list.select, rt::Value("0000000012%"), c.lines), c.expected)
        << c.list.name;
  }
}

TEST(SearchPlans, TheDriverListReadsOnlyTheDriversIndexAndTheRowsItNames) {
  test_support::DemoDb db;
  if (db.on_server()) GTEST_SKIP() << "the server plans its own way";
  std::string reads = table_reads(*db.sqlca().backend(), dispatch_slips::statements::kDrivers, rt::Value(), "ccd");
  EXPECT_EQ(reads.find("SCAN ccd"), std::string::npos) << reads;
  EXPECT_NE(reads.find("SEARCH ccd USING COVERING INDEX ccd_ccr (ccr>?)"), std::string::npos) << reads;
}

}  // namespace
