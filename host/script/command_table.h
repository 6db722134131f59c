// The scenario language: every command form with its usage and the number of
// words it takes, and the function that runs it. A line's form is found from
// its words alone (`expect` has several forms, told apart by their second
// word and its dots), so a whole scenario is checked before anything runs.
#pragma once

#include <string>
#include <string_view>

#include "host/script/scenario_parser.h"

namespace host::script {

class Arguments;
class ScenarioRunner;

struct CommandForm {
  std::string_view key;         // "cell.type", "expect item"
  std::string_view usage;       // "cell.type W.DW ROW COLUMN TEXT"
  size_t min_words, max_words;  // words after the command word
  void (*run)(ScenarioRunner&, const Arguments&);
};

// The form of a line; ScenarioError for an unknown command or a wrong number of words.
const CommandForm& form_of(const ScenarioLine& line);

}  // namespace host::script
