// The two ways a scenario stops early. A ScenarioError is the scenario's own
// fault (a bad line, an unknown window or control, an unanswered
// confirmation): the host exits 2. An ExpectationFailed is a check that did
// not hold: exit 1. The runner adds the scenario line where they were raised.
#pragma once

#include <stdexcept>
#include <string>

namespace host::script {

class ScenarioError : public std::runtime_error {
 public:
  explicit ScenarioError(const std::string& what, int line = 0) : std::runtime_error(what), line(line) {}
  int line;
};

class ExpectationFailed : public std::runtime_error {
 public:
  ExpectationFailed(const std::string& what, std::string expected, std::string actual)
      : std::runtime_error(what), expected(std::move(expected)), actual(std::move(actual)) {}
  std::string expected, actual;
};

}  // namespace host::script
