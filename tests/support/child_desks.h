// What the tests that run desks as child processes share: a child is this
// test program started again with one disabled test selected and its orders
// in the environment; it opens the module's windows on its own connection as
// a desk does, and may be killed before its Nth statement. The children
// make no database of their own (a killed one could not drop it).
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "tests/seams/forwarding_backend.h"
#include "tests/support/bill_window_fixture.h"
#include "tests/support/child_process.h"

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

}  // namespace test_support
