// The clock of a scenario: the real local clock until `set now` fixes it, so
// a scenario that checks a time says which time it is.
#pragma once

#include <optional>

#include "runtime/ui/application.h"

namespace host::script {

class ScenarioClock : public rt::ui::Clock {
 public:
  rt::DateTime now() const override { return fixed_ ? *fixed_ : system_.now(); }
  void fix(rt::DateTime t) { fixed_ = t; }

 private:
  rt::ui::SystemClock system_;
  std::optional<rt::DateTime> fixed_;
};

}  // namespace host::script
