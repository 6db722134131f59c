// A test seam for the outside classes' own handlers: arming (class, event)
// makes that class's handler of the event fail as a call, so tests can show
// that a module handler ends when its ancestor fails. The set is process-wide
// and empty unless a test arms it; tests clear it when they are done.
#pragma once

#include <string_view>

#include "runtime/events.h"

namespace outside {

class AncestorFaults {
 public:
  static void fail(std::string_view class_name, rt::Event e);
  static void clear();
  // Throws CallFailed when (class_name, e) is armed.
  static void check(std::string_view class_name, rt::Event e);
};

}  // namespace outside
