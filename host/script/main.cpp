// materials-script SCENARIO [--db FILE | --server CONNINFO]: runs a scenario
// of user actions on a fresh copy of the demo database (or on FILE; with
// --server, the fresh copies are temporary databases on that PostgreSQL
// server) and prints its transcript.
// Exit 0: every expectation held; 1: one failed; 2: the scenario is wrong or
// cannot run.
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>

#include "host/script/scenario_runner.h"
#include "host/script/script_session.h"

namespace {

struct Options {
  std::string scenario;
  std::optional<std::filesystem::path> database;
  std::optional<std::string> server;
};

std::optional<Options> parse_options(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--db" && i + 1 < argc)
      o.database = argv[++i];
    else if (arg == "--server" && i + 1 < argc)
      o.server = argv[++i];
    else if (o.scenario.empty() && arg.rfind("--", 0) != 0)
      o.scenario = arg;
    else
      return std::nullopt;
  }
  if (o.scenario.empty() || (o.database && o.server)) return std::nullopt;
  return o;
}

std::optional<std::string> read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

int main(int argc, char** argv) {
  using host::script::ScenarioRunner;
  auto options = parse_options(argc, argv);
  if (!options) {
    std::cerr << "usage: materials-script SCENARIO [--db FILE | --server CONNINFO]\n";
    return ScenarioRunner::kScenarioError;
  }
  auto text = read_file(options->scenario);
  if (!text) {
    std::cerr << "materials-script: cannot read " << options->scenario << "\n";
    return ScenarioRunner::kScenarioError;
  }
  if (options->database && !std::filesystem::exists(*options->database)) {
    std::cerr << "materials-script: no database file " << options->database->string() << "\n";
    return ScenarioRunner::kScenarioError;
  }
  try {
    host::script::ScriptSession session(std::cout, options->database, options->server);
    std::cout << "scenario " << options->scenario << "\n";
    return ScenarioRunner(session, std::cout).run(*text);
  } catch (const std::exception& e) {
    std::cerr << "materials-script: " << e.what() << "\n";
    return ScenarioRunner::kScenarioError;
  }
}
