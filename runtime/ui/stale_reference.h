// The failed call of reaching a window or control that no longer exists (a
// checked reference or a global window variable after its window closed).
// It ends the handler like any failed call; the dispatcher also reports it to
// the user, since it is a fault of the program, not of the input.
#pragma once

#include <string>

#include "runtime/call_failed.h"

namespace rt::ui {

class StaleReference : public CallFailed {
 public:
  explicit StaleReference(const std::string& what) : CallFailed(what) {}
};

}  // namespace rt::ui
