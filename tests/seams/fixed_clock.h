// A clock for tests that stands still at the time it is given (or set to),
// so that what a handler stamps with the time can be compared exactly.
#pragma once

#include "runtime/ui/application.h"

namespace rt::ui {

class FixedClock : public Clock {
 public:
  explicit FixedClock(DateTime t) : t_(t) {}
  DateTime now() const override { return t_; }
  void set(DateTime t) { t_ = t; }

 private:
  DateTime t_;
};

}  // namespace rt::ui
