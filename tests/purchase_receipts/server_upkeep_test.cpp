// On the server, the order-status upkeep gives every order line the state
// that its statements as written give, whatever memory the server lets a
// query use: run as the module sends it with the least work_mem the server
// takes, and as written with a work_mem that holds every list, over orders
// with stale states, partial and over receipts and direct-receipt lines.
// Run in the PostgreSQL pass.
#include <gtest/gtest.h>

#include <string>

#include "purchase_receipts/order_status_upkeep.h"
#include "runtime/sql/postgres_dialect.h"
#include "tests/purchase_receipts/delete_upkeep.h"
#include "tests/support/demo_db.h"

namespace {

using purchase_receipts::OrderStatusUpkeep;
using test_support::DemoDb;

class ServerUpkeep : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!db_.on_server()) GTEST_SKIP() << "the PostgreSQL pass runs this";
    // Enough receipt lines that their list outgrows the least work_mem.
    for (const char* fill : {
             "INSERT INTO cgd (id, lsh, sl, khbh, shenghe_r, ddzt, zt) SELECT n, 'CG' || (n / 4), (n % 7) * 10, "
             "'G001', '0001', (ARRAY['新订单', '已完成', '1', '2', '3', NULL])[1 + n % 6], n % 2 FROM "
             "generate_series(1, 3000) AS n",
             "INSERT INTO cl_rk (lsh, clbh, qty, sbillno_id) SELECT lpad(CAST(n / 20 AS text), 10, '0'), 'Z0001', "
             "(n % 5) * 7, CASE WHEN n % 11 = 0 THEN 0 ELSE (n * 7) % 2600 END FROM generate_series(1, 8000) AS n",
         }) {
      run(fill);
    }
    ASSERT_EQ(db_.sqlca().commit(), 0) << db_.sqlca().sqlerrtext;
  }

  void run(const std::string& sql) { ASSERT_EQ(db_.sqlca().execute(sql), 0) << sql << ": " << db_.sqlca().sqlerrtext; }
  void run_as_written(const std::string& sql, const std::vector<rt::Value>& binds = {}) {
    auto stmt = db_.sqlca().backend()->prepare(rt::sql::postgres_syntax(sql));
    ASSERT_TRUE(stmt) << db_.sqlca().backend()->last_error().text;
    for (size_t i = 0; i < binds.size(); ++i) stmt->bind(static_cast<int>(i) + 1, binds[i]);
    ASSERT_EQ(stmt->step(), rt::sql::StepResult::Done) << sql << ": " << db_.sqlca().backend()->last_error().text;
  }

  std::string order_states() {
    return test_support::rows_text(db_.sqlca(), "select id, zt, ddzt from cgd order by id");
  }

  // The states the upkeep leaves with `work_mem`, rolled back afterwards.
  template <typename Upkeep>
  std::string states_after(const char* work_mem, Upkeep upkeep) {
    EXPECT_EQ(db_.sqlca().lock_for_write(), 0) << db_.sqlca().sqlerrtext;
    run(std::string("SET LOCAL work_mem = '") + work_mem + "'");
    upkeep();
    std::string states = order_states();
    EXPECT_EQ(db_.sqlca().rollback(), 0);
    return states;
  }

  DemoDb db_{host::DatabaseContents::Empty};
};

TEST_F(ServerUpkeep, AfterADeleteEveryLineGetsTheStateOfTheStatementsAsWritten) {
  std::string before = order_states();
  std::string sent = states_after("64kB", [&] { EXPECT_FALSE(OrderStatusUpkeep::after_delete(db_.sqlca())); });
  std::string written = states_after("1GB", [&] {
    for (const char* statement : purchase_receipts_test::kDeleteUpkeep) run_as_written(statement);
  });
  EXPECT_NE(written, before) << "the stale states are repaired";
  EXPECT_EQ(sent, written);
}

TEST_F(ServerUpkeep, AfterASaveEveryLineGetsTheStateOfTheStatementsAsWritten) {
  const rt::Value bill("0000000007"), removed(rt::Decimal(1500));
  std::string sent =
      states_after("64kB", [&] { EXPECT_FALSE(OrderStatusUpkeep::after_save(db_.sqlca(), bill, {removed})); });
  std::string written = states_after("1GB", [&] {
    run_as_written(OrderStatusUpkeep::kReopenUnreceived);
    run_as_written(OrderStatusUpkeep::kCompleteBillLines, {bill});
    run_as_written(OrderStatusUpkeep::kReopenBillLines, {bill});
    run_as_written(OrderStatusUpkeep::kCompleteRemovedLine, {removed});
    run_as_written(OrderStatusUpkeep::kReopenRemovedLine, {removed});
    run_as_written(OrderStatusUpkeep::kCompleteOrders);
    run_as_written(OrderStatusUpkeep::kReopenOrders);
  });
  EXPECT_EQ(sent, written);
}

// Every statement finds the order lines it changes by key, and those that
// compare with the received totals join them by order line.
TEST_F(ServerUpkeep, TheUpkeepFindsTheLinesByKeyAndJoinsTheTotalsByOrderLine) {
  for (const char* statement : purchase_receipts_test::kDeleteUpkeep) {
    std::string sent = db_.sqlca().backend()->translate(statement);
    EXPECT_NE(sent.find("Where id = ANY ( ARRAY ( SELECT cgd.id FROM cgd "), std::string::npos) << sent;
    bool totals = std::string(statement).find("V_cgd_clrk") != std::string::npos;
    EXPECT_EQ(sent.find("LEFT JOIN ( SELECT sbillno_id AS rt_key , sum_qty AS rt_value FROM V_cgd_clrk )") !=
                  std::string::npos,
              totals)
        << sent;
    EXPECT_EQ(sent.find("From V_cgd_clrk Where"), std::string::npos) << sent;
  }
}

}  // namespace
