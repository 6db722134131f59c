// Starting this test program again as a child process with one disabled
// test selected and its orders in the environment, for what only another
// process shows (a desk of its own, a kill).
#pragma once

#include <unistd.h>

#include <string>
#include <vector>

namespace test_support {

// Starts this program again as `child_test` with `environment` (NAME=value
// each) set; the child's process id.
inline pid_t start_child(const char* child_test, const std::vector<std::string>& environment) {
  pid_t pid = fork();
  if (pid != 0) return pid;
  for (const std::string& pair : environment) putenv(const_cast<char*>(pair.c_str()));
  std::string filter = std::string("--gtest_filter=") + child_test;
  execl("/proc/self/exe", "child", filter.c_str(), "--gtest_also_run_disabled_tests", static_cast<char*>(nullptr));
  _exit(127);
}

}  // namespace test_support
