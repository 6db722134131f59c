// The purchase-receipt save against the server's own refusals, which the
// fault-injecting backend cannot show: a COMMIT the server refuses (a
// deferred constraint), the connection cut in the middle of the save, the
// database gone while the window is open. Run in the PostgreSQL pass.
#include <gtest/gtest.h>

#include "runtime/sql/postgres_backend.h"
#include "tests/purchase_receipts/w_clrk_bills_fixture.h"
#include "tests/seams/server_proxy.h"

namespace purchase_receipts_test {
namespace {

using purchase_receipts::w_clrk;

const std::vector<std::string> kSaved = {"信息提示 / 存盘成功！"};
const std::vector<std::string> kFailed = {"出错提示 / 存盘失败！"};

class WClrkServerFaults : public WClrkBills {
 protected:
  void SetUp() override {
    if (!db.on_server()) GTEST_SKIP() << "the PostgreSQL pass runs this";
    WClrkBills::SetUp();
  }
  // DDL on the window's own connection, outside any transaction.
  void ddl(const std::string& sql) {
    ASSERT_TRUE(db.sqlca().backend()->exec(sql)) << sql << ": " << db.sqlca().backend()->last_error().text;
  }
  w_clrk& receipt_ready() {
    w_clrk& w = new_receipt("G003");
    pick(w, {8, 9});
    return w;
  }
  // The failed save left the window as it was and nothing stored; the next one stores the bill.
  void expect_failed_then_saved(w_clrk& w, const std::string& remove_fault) {
    EXPECT_EQ(told(), kFailed);
    EXPECT_EQ(w.zt.debug(), "new");
    EXPECT_EQ(w.dw_2.rowcount(), 2);
    EXPECT_EQ(count("SELECT count(*) FROM cl_rk WHERE lsh = '0000000007'"), 0);
    EXPECT_EQ(cgd(8, "zt"), "0");
    EXPECT_FALSE(db.sqlca().in_write());
    ddl(remove_fault);
    ASSERT_TRUE(user.click(w.cb_4));
    EXPECT_EQ(told(), kSaved);
    EXPECT_EQ(count("SELECT count(*) FROM cl_rk WHERE lsh = '0000000007'"), 2);
  }
};

TEST_F(WClrkServerFaults, ACommitTheServerRefusesKeepsNothingAndTheNextSaveGoesThrough) {
  ddl("CREATE FUNCTION refuse_at_commit() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN RAISE EXCEPTION "
      "'checked at commit: refused'; END $$; CREATE CONSTRAINT TRIGGER refuse_at_commit AFTER INSERT ON cl_rk "
      "DEFERRABLE INITIALLY DEFERRED FOR EACH ROW EXECUTE FUNCTION refuse_at_commit()");
  w_clrk& w = receipt_ready();
  ASSERT_TRUE(user.click(w.cb_4));
  expect_failed_then_saved(w, "DROP TRIGGER refuse_at_commit ON cl_rk");
}

TEST_F(WClrkServerFaults, AConnectionCutInTheMiddleOfTheSaveKeepsNothingAndTheNextSaveGoesThrough) {
  ddl("CREATE FUNCTION cut_off() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN PERFORM "
      "pg_terminate_backend(pg_backend_pid()); RETURN NEW; END $$; CREATE TRIGGER cut_off BEFORE INSERT ON cl_rk "
      "FOR EACH ROW EXECUTE FUNCTION cut_off()");
  w_clrk& w = receipt_ready();
  ASSERT_TRUE(user.click(w.cb_4));
  expect_failed_then_saved(w, "DROP TRIGGER cut_off ON cl_rk");
}

TEST_F(WClrkServerFaults, ADatabaseGoneWhileTheWindowIsOpenIsReportedAndNothingBreaks) {
  w_clrk& w = receipt_ready();
  auto admin = std::make_unique<rt::sql::Transaction>();
  ASSERT_TRUE(rt::sql::connect_postgres(*admin, test_support::server_conninfo("postgres")));
  std::string name = db.path().substr(db.path().rfind("dbname=") + 7);
  ASSERT_TRUE(admin->backend()->exec("DROP DATABASE " + name + " WITH (FORCE)"));
  for (int attempt = 0; attempt < 2; ++attempt) {
    ASSERT_TRUE(user.click(w.cb_4));
    EXPECT_EQ(told().size(), 1u) << "the save is refused with a notice";
    EXPECT_NE(db.sqlca().sqlerrtext.find("cannot reach the database server"), std::string::npos)
        << db.sqlca().sqlerrtext;
    EXPECT_EQ(w.zt.debug(), "new") << "the bill stays in the window, to save once the server is back";
    EXPECT_EQ(w.dw_2.rowcount(), 2);
    EXPECT_FALSE(db.sqlca().in_write());
  }
}

// The connection is cut after the server committed the save and before its
// answer came: asked once the server is back, the save is a success and the
// window leaves the new state, so no second 保存 can store the bill again.
TEST_F(WClrkServerFaults, ASaveWhoseCommitAnswerWasLostIsTheSuccessItWas) {
  rt::sql::ServerProxy network(db.path());
  db.sqlca().attach(rt::sql::PostgresBackend::open(network.conninfo(), nullptr));
  w_clrk& w = receipt_ready();
  network.cut_answer_to_next_commit();
  ASSERT_TRUE(user.click(w.cb_4));
  EXPECT_EQ(told(), kSaved);
  EXPECT_EQ(w.zt.debug(), "edit");
  EXPECT_EQ(w.lsh.debug(), "0000000007");
  EXPECT_EQ(cgd(8, "zt"), "1") << "the order line received in full";
  EXPECT_EQ(count("SELECT count(*) FROM cl_rk WHERE lsh >= '0000000007'"), 2) << "stored once";
  EXPECT_FALSE(db.sqlca().in_write());
}

// Cut the same way, but the server cannot be asked: the save says it failed
// and the log says the outcome is unknown, not that nothing was stored.
TEST_F(WClrkServerFaults, ASaveWhoseCommitOutcomeCannotBeLearntSaysSoInTheLog) {
  rt::sql::ServerProxy network(db.path());
  db.sqlca().attach(rt::sql::PostgresBackend::open(network.conninfo(), nullptr));
  std::vector<std::string> problems;
  app.on_logged = [&](const rt::ui::RuntimeError& problem) { problems.push_back(problem.what); };
  w_clrk& w = receipt_ready();
  network.cut_answer_to_next_commit(true);
  ASSERT_TRUE(user.click(w.cb_4));
  EXPECT_EQ(told(), kFailed);
  ASSERT_FALSE(problems.empty());
  EXPECT_NE(problems.back().find("单据 0000000007 未能存盘"), std::string::npos) << problems.back();
  EXPECT_NE(problems.back().find("was committed is unknown"), std::string::npos) << problems.back();
  auto another_desk = db.connect_another();
  EXPECT_EQ(test_support::query_value(*another_desk, "SELECT count(*) FROM cl_rk WHERE lsh = '0000000007'").debug(),
            "2")
      << "the server did commit it";
  EXPECT_FALSE(db.sqlca().in_write());
}

}  // namespace
}  // namespace purchase_receipts_test
