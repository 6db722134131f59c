// The words of one scenario line after its command word, with the readings
// the commands need: a text, a value (`null` aware), a whole number, a date.
// A word that does not read as asked is a ScenarioError naming what was
// expected, so a typo in a scenario stops it with exit 2.
#pragma once

#include <string>
#include <vector>

#include "host/script/scenario_parser.h"
#include "runtime/value/value.h"

namespace host::script {

class Arguments {
 public:
  explicit Arguments(const ScenarioLine& line);

  size_t size() const { return words_.size(); }
  const Word& word(size_t i) const { return words_.at(i); }
  const std::string& text(size_t i) const { return words_.at(i).text; }
  // A string, or a null string for the bare word null.
  rt::Value value(size_t i) const;
  long number(size_t i, const char* what) const;
  rt::Date date(size_t i) const;
  // Words i.. joined by one blank ("2027-01-05 08:30:00" may come as two words).
  std::string rest(size_t i) const;
  int line() const { return line_; }

 private:
  std::vector<Word> words_;
  int line_;
};

}  // namespace host::script
