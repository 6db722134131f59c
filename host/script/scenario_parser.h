// Turns a scenario's text into lines of words: one command per line, `#`
// outside quotes starts a comment, words are separated by blanks, a word in
// double quotes may hold blanks (\" is a quote, \\ a backslash). Blank and
// comment lines are dropped; every line keeps its number in the file. A
// malformed line (an unclosed quote, text glued to a quote) is a ScenarioError.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/script/word.h"

namespace host::script {

struct ScenarioLine {
  int number = 0;
  std::vector<Word> words;
};

std::vector<Word> split_words(std::string_view line);
std::vector<ScenarioLine> parse_scenario(std::string_view text);

}  // namespace host::script
