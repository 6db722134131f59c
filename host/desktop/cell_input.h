// What the user did in a DataWindow cell's editor: typed a text, or chose a
// drop-down entry by its stored value. Editors record it when they commit;
// the view runs it as a user action once the editor has closed.
#pragma once

#include <string>

#include "runtime/value/value.h"

namespace desktop {

struct CellInput {
  enum Kind { typed, picked } kind = typed;
  long row = 0;
  std::string column;
  std::string text;  // typed
  rt::Value value;   // picked
};

}  // namespace desktop
