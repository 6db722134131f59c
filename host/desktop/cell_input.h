// How a DataWindow cell's editor ended: the cell is left with what was typed
// into it (each keystroke has reached the runtime already), or a drop-down
// entry was chosen by its stored value. Editors record it when they commit;
// the view runs it as a user action once the editor has closed.
#pragma once

#include <string>

#include "runtime/value/value.h"

namespace desktop {

struct CellInput {
  enum Kind { left, picked } kind = left;
  long row = 0;
  std::string column;
  rt::Value value;  // picked
};

}  // namespace desktop
