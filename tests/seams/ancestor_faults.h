// The ancestor runner of tests: arming (class, event) makes that class's
// handler of the event fail as a call, so tests can show that a module
// handler ends when its ancestor fails; every other ancestor runs as it
// would. A test's application runs its ancestors through one
// (Application::set_ancestor_runner); the armed set is process-wide, and
// tests clear it when they are done.
#pragma once

#include <optional>
#include <string_view>

#include "runtime/events.h"
#include "runtime/ui/control.h"

namespace outside {

class AncestorFaults : public rt::ui::AncestorRunner {
 public:
  static void fail(std::string_view class_name, rt::Event e);
  static void clear();

  // CallFailed when (the control's class, e) is armed.
  std::optional<long> run(rt::ui::Control& c, rt::Event e, const rt::EventArgs& a) override;
};

}  // namespace outside
