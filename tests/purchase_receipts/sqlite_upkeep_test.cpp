// On SQLite, over order lines in the proportions of a works' history (nearly
// every line complete, a few open, orders in every state), the order-status
// upkeep finds the lines it changes by rowid, reads the states held by many
// lines by index ranges, joins the received totals by order line and probes
// the long list of complete lines, and still gives every order line the
// state its statements as written give.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "purchase_receipts/order_status_upkeep.h"
#include "runtime/sql/sqlite_dialect.h"
#include "tests/purchase_receipts/delete_upkeep.h"
#include "tests/support/demo_db.h"

namespace {

using purchase_receipts::OrderStatusUpkeep;
using test_support::DemoDb;

class SqliteUpkeep : public ::testing::Test {
 protected:
  void SetUp() override {
    if (db_.on_server()) GTEST_SKIP() << "the SQLite pass runs this";
    for (const char* fill : {
             "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 800) "
             "INSERT INTO cgd (id, lsh, sl, khbh, shenghe_r, ddzt, zt) SELECT i, 'CG' || (i / 4), 10 + i % 3, 'G001', "
             "'0001', CASE WHEN i % 97 = 0 THEN '1' WHEN i % 89 = 0 THEN '新订单' ELSE '已完成' END, "
             "CASE WHEN i % 31 = 0 THEN 0 ELSE 1 END FROM n",
             // Each line received in full but every 31st and every 37th, whose receipts fall short.
             "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 800) "
             "INSERT INTO cl_rk (lsh, clbh, qty, sbillno_id) SELECT printf('%010d', i / 20), 'Z0001', "
             "CASE WHEN i % 31 = 0 OR i % 37 = 0 THEN 5 ELSE 10 + i % 3 END, i FROM n WHERE i % 41 <> 0",
         }) {
      ASSERT_EQ(db_.sqlca().execute(fill), 0) << fill << ": " << db_.sqlca().sqlerrtext;
    }
    ASSERT_EQ(db_.sqlca().commit(), 0) << db_.sqlca().sqlerrtext;
  }

  std::string sent(const char* statement) { return db_.sqlca().backend()->translate(statement); }

  std::string order_states() {
    return test_support::rows_text(db_.sqlca(), "select id, zt, ddzt from cgd order by id");
  }

  // The states a run leaves, rolled back afterwards.
  template <typename Upkeep>
  std::string states_after(Upkeep upkeep) {
    EXPECT_EQ(db_.sqlca().lock_for_write(), 0) << db_.sqlca().sqlerrtext;
    upkeep();
    std::string states = order_states();
    EXPECT_EQ(db_.sqlca().rollback(), 0);
    return states;
  }

  DemoDb db_{host::DatabaseContents::Empty};
};

TEST_F(SqliteUpkeep, TheLinesAreFoundByRowidByRangesAndByProbe) {
  for (const char* statement : purchase_receipts_test::kDeleteUpkeep) {
    EXPECT_NE(sent(statement).find("Where rowid IN ( SELECT cgd.rowid FROM cgd "), std::string::npos) << statement;
  }
  // Few lines are open, so reopening reads them all; many are complete, so completing reads the others by range.
  EXPECT_NE(sent(OrderStatusUpkeep::kReopenUnreceived).find("WHERE NOT ( zt IS 0 AND typeof ( zt ) = 'integer' )"),
            std::string::npos);
  EXPECT_NE(sent(OrderStatusUpkeep::kCompleteEveryLine).find("WHERE ( zt IS NULL OR zt < 1 OR zt > 1 )"),
            std::string::npos);
  for (const char* totals : {OrderStatusUpkeep::kCompleteEveryLine, OrderStatusUpkeep::kReopenEveryLine,
                             OrderStatusUpkeep::kCompleteBillLines, OrderStatusUpkeep::kReopenRemovedLine}) {
    EXPECT_NE(sent(totals).find("LEFT JOIN ( SELECT sbillno_id AS rt_key , sum_qty AS rt_value FROM V_cgd_clrk )"),
              std::string::npos)
        << totals;
  }
  // The complete lines are many: probed; the open ones few: a list to find their orders' lines by.
  EXPECT_NE(sent(OrderStatusUpkeep::kCompleteOrders)
                .find("EXISTS ( SELECT 1 FROM ( SELECT lsh AS rt_in_value FROM cgd WHERE zt =1 ) WHERE lsh = "
                      "rt_in_value )"),
            std::string::npos);
  EXPECT_NE(sent(OrderStatusUpkeep::kReopenOrders).find("lsh In ( SELECT distinct lsh From cgd Where zt =0 )"),
            std::string::npos);
}

TEST_F(SqliteUpkeep, EveryLineGetsTheStateOfTheStatementsAsWritten) {
  auto as_written = [&](const char* statement, const std::vector<rt::Value>& binds) {
    auto stmt = db_.sqlca().backend()->prepare(rt::sql::sqlite_syntax(statement));
    ASSERT_TRUE(stmt) << db_.sqlca().backend()->last_error().text;
    for (size_t i = 0; i < binds.size(); ++i) stmt->bind(static_cast<int>(i) + 1, binds[i]);
    ASSERT_EQ(stmt->step(), rt::sql::StepResult::Done) << statement;
  };
  std::string before = order_states();
  std::string deleted = states_after([&] { EXPECT_FALSE(OrderStatusUpkeep::after_delete(db_.sqlca())); });
  EXPECT_NE(deleted, before) << "the stale states are repaired";
  EXPECT_EQ(deleted, states_after([&] {
              for (const char* statement : purchase_receipts_test::kDeleteUpkeep) as_written(statement, {});
            }));

  const rt::Value bill("0000000007"), removed(rt::Decimal(620));
  std::string saved = states_after([&] { EXPECT_FALSE(OrderStatusUpkeep::after_save(db_.sqlca(), bill, {removed})); });
  EXPECT_EQ(saved, states_after([&] {
              as_written(OrderStatusUpkeep::kReopenUnreceived, {});
              as_written(OrderStatusUpkeep::kCompleteBillLines, {bill});
              as_written(OrderStatusUpkeep::kReopenBillLines, {bill});
              as_written(OrderStatusUpkeep::kCompleteRemovedLine, {removed});
              as_written(OrderStatusUpkeep::kReopenRemovedLine, {removed});
              as_written(OrderStatusUpkeep::kCompleteOrders, {});
              as_written(OrderStatusUpkeep::kReopenOrders, {});
            }));
}

}  // namespace
