// One word of a scenario line. A quoted word keeps its quotes' meaning: the
// bare word `null` is the null value, while "null" is the text null.
#pragma once

#include <string>

namespace host::script {

struct Word {
  std::string text;
  bool quoted = false;

  bool is_null() const { return !quoted && text == "null"; }
};

}  // namespace host::script
