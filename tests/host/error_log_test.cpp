// The program's log file: what the application records, one entry each, and
// the file moved aside once it is full.
#include "host/error_log.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "host/script/temporary_folder.h"
#include "runtime/sql/transaction.h"
#include "runtime/ui/user.h"
#include "tests/seams/fixed_clock.h"

namespace host {
namespace {

// Runs the log against a real file in a temporary folder and compares the complete text. Problems
// reach the log in two ways: through an application it is attached to, or by a direct call to
// write. Times come from a fixed clock or from the entry itself, so the texts do not depend on
// when the tests run. This helper reads in binary mode, which keeps line ends as written, and
// gives an empty string for a file that cannot be opened.
std::string read(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class ErrorLogTest : public ::testing::Test {
 protected:
  // Nothing here creates the data folder, so the log has to do it before its first write.
  std::filesystem::path file() const { return folder.path() / "data" / "materials.log"; }

  script::TemporaryFolder folder;
  rt::sql::Transaction sqlca;
  rt::ui::ScriptedDialogs dialogs;
  rt::ui::FixedClock clock{rt::DateTime{{2026, 3, 16}, {9, 30, 0, 0}}};
  // Declared last because it is built from the three members above and has to be destroyed before
  // them.
  rt::ui::Application app{sqlca, dialogs, clock};
};

TEST_F(ErrorLogTest, WritesEveryProblemTheApplicationRecordsWhileAttached) {
  {
    // The inner block ends the log's life before the last problem is recorded, which must then be
    // missing from the file.
    ErrorLog log(file());
    log.attach(app);
    app.runtime_error("w_clrk.cb_4.clicked", "采购订单状态更新失败：\nupdate cgd Set zt =0: database is locked", false);
    clock.set(rt::DateTime{{2026, 3, 16}, {9, 31, 5, 0}});
    rt::ui::User(app).open("w_missing");
  }
  app.runtime_error("w_clrk.cb_3.clicked", "after the log has gone", false);
  EXPECT_EQ(read(file()),
            "2026-03-16 09:30:00 | window w_clrk | event cb_4.clicked\n"
            "  message: 采购订单状态更新失败：\n"
            "    update cgd Set zt =0: database is locked\n"
            "2026-03-16 09:31:05 | open w_missing\n"
            "  message: no window class w_missing\n");
}

TEST_F(ErrorLogTest, ARefusedStatementIsWrittenWithTheStatement) {
  ErrorLog log(file());
  // The third field is the statement; with it empty the entry has no statement line.
  ASSERT_TRUE(log.write({"w_clrk.dw_2.dberror", "UNIQUE constraint failed: cl_rk.id",
                         "INSERT INTO cl_rk (id) VALUES (?)", rt::DateTime{{2026, 3, 16}, {10, 0, 0, 0}}}));
  EXPECT_EQ(read(file()),
            "2026-03-16 10:00:00 | window w_clrk | event dw_2.dberror\n"
            "  statement: INSERT INTO cl_rk (id) VALUES (?)\n"
            "  message: UNIQUE constraint failed: cl_rk.id\n");
}

// Entries of 78 bytes under a limit of 200: a file full at the fourth moves aside.
TEST_F(ErrorLogTest, AFullFileIsMovedAsideReplacingTheOneBefore) {
  ErrorLog log(file(), 200);
  auto problem = [](int n) {
    return rt::ui::RuntimeError{"w_clrk.cb_4.clicked", "failure " + std::to_string(n), "", {}};
  };
  // Three entries make 234 bytes, past 200, so the fourth write first moves 1 to 3 aside. The
  // seventh moves 4 to 6 over them and starts a new file.
  for (int n = 1; n <= 7; ++n) ASSERT_TRUE(log.write(problem(n))) << n;
  ASSERT_EQ(ErrorLog::entry(problem(1)).size(), 78u);
  EXPECT_EQ(read(log.older_file()),
            ErrorLog::entry(problem(4)) + ErrorLog::entry(problem(5)) + ErrorLog::entry(problem(6)));
  EXPECT_EQ(read(file()), ErrorLog::entry(problem(7)));
}

TEST_F(ErrorLogTest, AFileThatCannotBeWrittenIsReported) {
  // A plain file takes the folder's name, so the folder cannot be made and write has to return
  // false.
  std::ofstream(folder.path() / "data") << "a file where the folder should be";
  ErrorLog log(file());
  EXPECT_FALSE(log.write({"w_clrk.cb_4.clicked", "lost", "", {}}));
}

}  // namespace
}  // namespace host
