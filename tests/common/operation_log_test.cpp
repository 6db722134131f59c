/*
 * Checks that each bill action leaves one row in OptLog, committed at once, and that a failing log
 * never disturbs the caller. The application supplies user, time and dialogs through the globals,
 * so the fixture sets these before a test writes and clears them afterwards. Results are read over
 * a second connection, while a wrapped backend or a renamed table makes the writes fail.
 */
#include "common/operation_log.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "outside/app_globals.h"
#include "runtime/ui/application.h"
#include "tests/seams/faulty_backend.h"
#include "tests/seams/fixed_clock.h"
#include "tests/support/demo_db.h"

namespace {

using common::LogAction;
using common::OperationLog;

constexpr OperationLog kReceipts{"材料入库单"};

// The application is published first and the user set after it; TearDown clears the pointer
// because the application ends with the fixture.
class OperationLogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    outside::set_application(&app);
    outside::sys_user = "张伟";
    outside::gs_userid = "0001";
  }
  void TearDown() override {
    outside::reset_globals();
    outside::set_application(nullptr);
  }
  // The rows another desk sees: committed ones only.
  std::string seen(const std::string& query) { return test_support::query_value(*other, query).debug(); }

  test_support::DemoDb db{host::DatabaseContents::Empty};
  // A second connection sees only what was committed, so a row left pending on the first would be
  // missing from its reads.
  std::unique_ptr<rt::sql::Transaction> other = db.connect_another();
  rt::ui::ScriptedDialogs dialogs;
  rt::ui::FixedClock clock{rt::DateTime{{2026, 3, 16}, {9, 30, 0}}};
  rt::ui::Application app{db.sqlca(), dialogs, clock};
};

TEST_F(OperationLogTest, EachActionWritesItsTextCommittedAtOnce) {
  const struct {
    LogAction action;
    const char* text;
  } cases[] = {
      {LogAction::added, "材料入库单编号：0000000042材料入库单新增。"},
      {LogAction::changed, "材料入库单编号：0000000042材料入库单修改。"},
      {LogAction::deleted, "材料入库单编号：0000000042材料入库单删除。"},
  };
  for (const auto& c : cases) {
    kReceipts.write(db.sqlca(), c.action, "0000000042");
    EXPECT_EQ(seen("SELECT nr FROM OptLog ORDER BY id DESC LIMIT 1"), c.text);
  }
  // The user name, user code and time come from the two globals and the fixed clock; no caller
  // passes them to write.
  EXPECT_EQ(seen("SELECT actname || '|' || logid || '|' || begtime FROM OptLog ORDER BY id LIMIT 1"),
            "张伟|0001|2026-03-16 09:30:00");
  EXPECT_EQ(seen("SELECT count(*) FROM OptLog"), "3");
}

TEST_F(OperationLogTest, TheIssueKindNamesItselfTwice) {
  // The kind opens the text and is repeated before the action, with the bill number between them.
  OperationLog issues{"材料出库单"};
  issues.write(db.sqlca(), LogAction::added, "0000000007");
  EXPECT_EQ(seen("SELECT nr FROM OptLog"), "材料出库单编号：0000000007材料出库单新增。");
}

TEST_F(OperationLogTest, ARefusedRowIsNeitherShownNorRaised) {
  // With the table renamed, every insert into OptLog fails, the second try included.
  ASSERT_EQ(test_support::execute_and_commit(db.sqlca(), "ALTER TABLE OptLog RENAME TO away"), 0);
  kReceipts.write(db.sqlca(), LogAction::changed, "0000000042");
  EXPECT_TRUE(dialogs.shown().empty());
  EXPECT_TRUE(app.runtime_errors().empty());
}

// Whatever refuses the row (a lock held too long, a cut connection), the
// caller goes on; so the row is tried once more, and a row refused twice is
// written into the program's log with its bill, never lost in silence.
TEST_F(OperationLogTest, ARowRefusedOnceIsWrittenOnTheSecondTry) {
  auto faulty = std::make_unique<rt::sql::FaultyBackend>(db.open_backend());
  // Only the first statement on this backend fails, so the second try goes through.
  faulty->fail_statement(1);
  db.sqlca().attach(std::move(faulty));
  std::vector<std::string> logged;
  app.on_logged = [&](const rt::ui::RuntimeError& problem) { logged.push_back(problem.what); };
  kReceipts.write(db.sqlca(), LogAction::changed, "0000000042");
  EXPECT_EQ(seen("SELECT nr FROM OptLog"), "材料入库单编号：0000000042材料入库单修改。");
  // A row saved by the second try is no loss, so nothing may reach the program's log.
  EXPECT_TRUE(logged.empty());
  EXPECT_FALSE(db.sqlca().in_write());
}

TEST_F(OperationLogTest, ARowRefusedTwiceGoesIntoTheProgramsLogWithItsBill) {
  ASSERT_EQ(test_support::execute_and_commit(db.sqlca(), "ALTER TABLE OptLog RENAME TO away"), 0);
  std::vector<std::string> logged;
  app.on_logged = [&](const rt::ui::RuntimeError& problem) { logged.push_back(problem.what); };
  kReceipts.write(db.sqlca(), LogAction::deleted, "0000000042");
  ASSERT_EQ(logged.size(), 1u);
  const std::string told = "单据 0000000042 的操作日志（材料入库单删除）未能写入：";
  // rfind with position 0 tests whether the message starts with the expected text; the database's
  // reason after it is left open.
  EXPECT_EQ(logged[0].rfind(told, 0), 0u) << logged[0];
  EXPECT_GT(logged[0].size(), told.size()) << "the database's reason follows";
  EXPECT_FALSE(db.sqlca().in_write());
}

// Nothing stays pending for the bill's own write to commit by accident.
TEST_F(OperationLogTest, ARowWhoseCommitIsRefusedIsRolledBackAndTheNextRowStands) {
  auto faulty = std::make_unique<rt::sql::FaultyBackend>(db.open_backend());
  // Here the insert succeeds and the commit fails, so the row must be rolled back before the
  // second try. A count of 0 would mean it was lost, and 2 that both tries were stored.
  faulty->fail_commit();
  db.sqlca().attach(std::move(faulty));
  kReceipts.write(db.sqlca(), LogAction::added, "0000000041");
  EXPECT_FALSE(db.sqlca().in_write());
  kReceipts.write(db.sqlca(), LogAction::changed, "0000000042");
  EXPECT_EQ(seen("SELECT count(*) FROM OptLog WHERE nr LIKE '%0000000041%'"), "1") << "tried again, stored once";
  EXPECT_EQ(seen("SELECT count(*) FROM OptLog WHERE nr LIKE '%0000000042%'"), "1");
}

}  // namespace
