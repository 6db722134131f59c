// How the scripted host writes values and reads them back from scenario
// words: the text a transcript shows for a value, a word taken as a value of
// a given type (a word that does not fit the type is a ScenarioError), and
// whether an actual value matches an expected word (numbers by value,
// datetimes and dates as their canonical texts, `null` only for a null).
// Also the joining of texts the transcript and the expectations share.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/script/word.h"
#include "runtime/value/value.h"

namespace host::script {

std::string value_text(const rt::Value& v);
rt::Value value_of_type(const Word& w, rt::Type type);
bool matches(const rt::Value& actual, const Word& expected);
// The word as the scenario wrote it: quoted when it has to be.
std::string word_text(const Word& w);
// The parts with `separator` between them (an empty part keeps its place).
std::string joined(const std::vector<std::string>& parts, std::string_view separator);
// A value as a scenario would write it: `null`, a text quoted when it has to be.
std::string value_word(const rt::Value& v);

}  // namespace host::script
