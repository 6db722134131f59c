// Runs a scenario in a session and writes its transcript: every line echoed
// with its number, then what it caused (dialogs, windows, runtime errors,
// shown grids). The whole text is checked before the first line runs. The
// result is the exit code of the scripted host: 0 when every expectation
// held, 1 at the first failed one, 2 at a scenario error.
#pragma once

#include <ostream>
#include <string_view>

#include "host/script/scenario_parser.h"
#include "host/script/script_session.h"

namespace host::script {

class ScenarioRunner {
 public:
  static constexpr int kPassed = 0, kExpectationFailed = 1, kScenarioError = 2;

  ScenarioRunner(ScriptSession& session, std::ostream& out) : session_(session), out_(out) {}

  int run(std::string_view scenario);

  // For the commands.
  ScriptSession& session() { return session_; }
  std::ostream& out() { return out_; }
  // Index of the oldest dialog that no `expect message` has taken yet.
  size_t& next_unexpected_dialog() { return next_dialog_; }
  void expectation_held() { ++held_; }

 private:
  std::vector<ScenarioLine> checked(std::string_view scenario);
  void run_line(const ScenarioLine& line);
  std::string act(const ScenarioLine& line);
  void report_runtime_errors();

  ScriptSession& session_;
  std::ostream& out_;
  size_t next_dialog_ = 0;
  size_t errors_reported_ = 0;
  int held_ = 0;
};

}  // namespace host::script
