// What the tests that run desks as child processes share: a child is this
// test program started again with one disabled test selected and its orders
// in the environment; it opens the module's windows on its own connection as
// a desk does, and may be killed before its Nth statement. The children
// make no database of their own (a killed one could not drop it): the
// parent makes each, runs the desks on it and reads what they left.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "tests/seams/forwarding_backend.h"
#include "tests/support/bill_window_fixture.h"
#include "tests/support/child_process.h"
#include "tests/support/demo_db.h"

namespace test_support {

// A desk in a child process: the application over `backend`, the demo user logged in.
struct ChildDesk {
  explicit ChildDesk(std::unique_ptr<rt::sql::Backend> backend) {
    sqlca.attach(std::move(backend));
    materials_register_objects();
    register_module_windows(app);
    outside::set_application(&app);
    outside::gs_userid = "0001";
    outside::sys_user = "张伟";
  }

  rt::sql::Transaction sqlca;
  rt::ui::ScriptedDialogs dialogs;
  rt::ui::FixedClock clock{rt::DateTime{{2026, 3, 16}, {9, 30, 0}}};
  rt::ui::Application app{sqlca, dialogs, clock};
  rt::ui::User user{app};
};

// Passes everything to the real backend and ends the process before the Nth statement.
class StoppingBackend : public rt::sql::ForwardingBackend {
 public:
  StoppingBackend(std::unique_ptr<rt::sql::Backend> inner, long stop_at)
      : ForwardingBackend(std::move(inner)), stop_at_(stop_at) {}
  std::unique_ptr<rt::sql::Statement> prepare(const std::string& sql) override {
    count();
    return inner().prepare(sql);
  }
  bool exec(const std::string& sql) override {
    count();
    return inner().exec(sql);
  }
  bool begin_write() override {
    count();
    return inner().begin_write();
  }

 private:
  void count() {
    if (++run_ == stop_at_) kill(getpid(), SIGKILL);
  }
  long stop_at_;
  long run_ = 0;
};

constexpr int kStoppedDead = 86;  // what run_child gives for a child killed before a statement

// Runs the child to its end: kStoppedDead when it was killed, else its exit code.
inline int run_child(const char* child_test, const std::vector<std::string>& environment) {
  pid_t pid = start_child(child_test, environment);
  int status = 0;
  waitpid(pid, &status, 0);
  if (WIFSIGNALED(status)) return WTERMSIG(status) == SIGKILL ? kStoppedDead : -WTERMSIG(status);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A child killed before its Nth statement, N from CRASH_AT, on CRASH_DB.
inline std::unique_ptr<rt::sql::Backend> stopping_backend() {
  return std::make_unique<StoppingBackend>(open_backend(std::getenv("CRASH_DB")), std::atol(std::getenv("CRASH_AT")));
}

// What each file holds, the files removed.
inline std::vector<std::string> take_files(const std::vector<std::string>& files) {
  std::vector<std::string> texts;
  for (const std::string& file : files) {
    std::ifstream in(file);
    texts.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    std::remove(file.c_str());
  }
  return texts;
}

// `desks` children of `child_test` at once on the database `db` (DESK_DB),
// each writing its report into a file of its own (DESK_OUT), with
// `environment` besides; each desk's report, read once all have ended.
inline std::vector<std::string> run_desks_at_once(const char* child_test, int desks, const std::string& db,
                                                  const std::vector<std::string>& environment = {}) {
  std::vector<std::string> reports;
  std::vector<pid_t> children;
  for (int d = 0; d < desks; ++d) {
    reports.push_back(testing::TempDir() + "desk-" + std::to_string(getpid()) + "-" + std::to_string(d));
    std::vector<std::string> orders = {"DESK_DB=" + db, "DESK_OUT=" + reports.back()};
    orders.insert(orders.end(), environment.begin(), environment.end());
    children.push_back(start_child(child_test, orders));
  }
  for (pid_t pid : children) {
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a desk ended abnormally: " << status;
  }
  return take_files(reports);
}

// An action that a child takes on one bill and is killed in, before each of
// its statements in turn.
struct StoppedAction {
  const char* child_test;
  std::string action;      // CRASH_ACTION: "save" a new bill, or "change", "delete" or "approve" a stored one
  std::string table, lsh;  // where the bill's lines are stored, and its number
  long saved_lines;        // the lines a save stores
  long step_limit;         // the action runs through before this statement
  std::function<void(DemoDb&)> prepare;  // optional: on each fresh database, before the child starts
  // Optional: on what the child left; `when` names the statement it was killed before.
  std::function<void(DemoDb&, const std::string& when, bool ran_through)> check;
};

// One child killed before statement `step` on a fresh demo database: the
// database sound, the bill wholly there or wholly gone, and once the action
// ran through, what it does all there.
inline void stop_once(const StoppedAction& a, long step, bool& ran_through) {
  DemoDb db;
  if (a.prepare) a.prepare(db);
  if (testing::Test::HasFatalFailure()) return;
  const std::string count = "SELECT count(*) FROM " + a.table + " WHERE lsh = :lsh";
  long whole = a.action == "save" ? a.saved_lines : query_value(db.sqlca(), count, {a.lsh}, rt::Type::Long).as_long();
  ASSERT_GT(whole, 0) << a.lsh << " is not stored";
  int exit_code = run_child(a.child_test,
                            {"CRASH_DB=" + db.path(), "CRASH_AT=" + std::to_string(step), "CRASH_ACTION=" + a.action});
  const std::string when = a.action + " killed before statement " + std::to_string(step);
  ASSERT_TRUE(exit_code == kStoppedDead || exit_code == 0) << when << ": exit " << exit_code;
  if (!db.on_server()) {
    EXPECT_EQ(query_value(db.sqlca(), "PRAGMA integrity_check").debug(), "ok") << when;
  }
  long lines = query_value(db.sqlca(), count, {a.lsh}, rt::Type::Long).as_long();
  ran_through = exit_code == 0;
  EXPECT_TRUE(lines == 0 || lines == whole) << when << ": " << lines << " lines";
  if (ran_through) {
    EXPECT_EQ(lines, a.action == "delete" ? 0 : whole) << "the action ran through";
  }
  if (a.check) a.check(db, when, ran_through);
}

// Kills the child before each statement of the action in turn until the
// action runs through; the runs made.
inline long stop_before_every_statement(const StoppedAction& a) {
  for (long step = 1;; ++step) {
    bool ran_through = false;
    stop_once(a, step, ran_through);
    if (ran_through || testing::Test::HasFatalFailure()) return step;
    if (step >= a.step_limit) {
      ADD_FAILURE() << a.action << " never ran through";
      return step;
    }
  }
}

}  // namespace test_support
