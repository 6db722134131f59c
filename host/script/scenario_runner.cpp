/*
 * Checks a whole scenario, then runs its lines in order and turns the outcome into an exit code.
 * Each line is echoed, carried out by act, and followed by the runtime errors it caused. The first
 * exception to reach run ends the scenario there. Dialogs and runtime errors are kept by the
 * session; the runner remembers only how far it has reported or consumed them, and how many
 * expectations held.
 */
#include "host/script/scenario_runner.h"

#include "host/script/arguments.h"
#include "host/script/command_table.h"
#include "host/script/scenario_error.h"
#include "host/script/value_text.h"
#include "runtime/call_failed.h"

namespace host::script {
namespace {

std::string echo(const ScenarioLine& line) {
  std::string out = std::to_string(line.number) + ":";
  for (const auto& w : line.words) {
    out += ' ';
    out += word_text(w);
  }
  return out;
}

}  // namespace

int ScenarioRunner::run(std::string_view scenario) {
  int line = 0;
  try {
    for (const auto& l : checked(scenario)) {
      line = l.number;
      run_line(l);
    }
  } catch (const ExpectationFailed& e) {
    out_ << "FAILED at line " << line << ": expect " << e.what() << "\n  expected: " << e.expected
         << "\n  actual:   " << e.actual << "\n";
    return kExpectationFailed;
  } catch (const ScenarioError& e) {
    // An error from checked carries its own number, as line is still 0 then; one thrown by a
    // command has 0 and takes the number of the running line.
    out_ << "scenario error at line " << (e.line ? e.line : line) << ": " << e.what() << "\n";
    return kScenarioError;
  } catch (const std::exception& e) {
    out_ << "error at line " << line << ": " << e.what() << "\n";
    return kScenarioError;
  }
  out_ << "passed: " << held_ << " expectations held\n";
  return kPassed;
}

// Every line parsed and matched to its form before anything runs.
std::vector<ScenarioLine> ScenarioRunner::checked(std::string_view scenario) {
  auto lines = parse_scenario(scenario);
  for (const auto& l : lines) {
    try {
      form_of(l);
    } catch (const ScenarioError& e) {
      throw ScenarioError(e.what(), l.number);
    }
  }
  return lines;
}

void ScenarioRunner::run_line(const ScenarioLine& line) {
  out_ << echo(line) << "\n";
  // A refused call is held back as text, so that the runtime errors are printed before either
  // throw below. An unanswered confirmation is reported in preference to it.
  std::string failed_call = act(line);
  report_runtime_errors();
  std::string unanswered = session_.dialogs().take_unanswered();
  if (!unanswered.empty())
    throw ScenarioError("no answer was queued for the confirmation \"" + unanswered +
                        "\" (write answer 1|2 before the action)");
  if (!failed_call.empty()) throw ScenarioError(failed_call);
}

// Runs the line's command; a call the runtime refused outside any handler is
// the scenario's mistake, returned to be reported after the runtime errors.
std::string ScenarioRunner::act(const ScenarioLine& line) {
  try {
    form_of(line).run(*this, Arguments(line));
  } catch (const rt::ui::NoAnswerQueued&) {
    // The dialogs remember it; run_line reports it.
  } catch (const rt::CallFailed& e) {
    return e.what();
  }
  return "";
}

void ScenarioRunner::report_runtime_errors() {
  const auto& errors = session_.app().runtime_errors();
  // The counter lives across lines, so each error is printed once: with 2 already reported and 3
  // in the list, only index 2 is printed.
  for (; errors_reported_ < errors.size(); ++errors_reported_) {
    const auto& e = errors[errors_reported_];
    out_ << "  runtime error: " << e.where << ": " << e.what << "\n";
  }
}

}  // namespace host::script
