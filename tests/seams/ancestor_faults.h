// The switch behind the outside classes' ancestor hook: arming (class, event)
// makes that class's handler of the event fail as a call, so tests can show
// that a module handler ends when its ancestor fails. Arming installs the
// hook, clearing removes it; the set is process-wide, and tests clear it when
// they are done.
#pragma once

#include <string_view>

#include "runtime/events.h"

namespace outside {

class AncestorFaults {
 public:
  static void fail(std::string_view class_name, rt::Event e);
  static void clear();

 private:
  // The hook: throws CallFailed when (class_name, e) is armed.
  static void check(std::string_view class_name, rt::Event e);
};

}  // namespace outside
