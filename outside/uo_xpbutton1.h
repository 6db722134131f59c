// The application's push button, on which every button of the bill windows is
// built. It brings its own size and a `clicked` handler of its own, which the
// module's button handlers run first; it does nothing a user can see.
#pragma once

#include "runtime/ui/control.h"

namespace outside {

class uo_xpbutton1 : public rt::ui::Button {
 public:
  static constexpr long kWidth = 338, kHeight = 112;

  uo_xpbutton1();
  const char* class_name() const override { return "uo_xpbutton1"; }
  std::optional<long> ancestor(rt::Event e, const rt::EventArgs& a) override;
};

}  // namespace outside
