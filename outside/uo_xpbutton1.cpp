#include "outside/uo_xpbutton1.h"

#include "outside/ancestor_faults.h"

namespace outside {

uo_xpbutton1::uo_xpbutton1() {
  width = kWidth;
  height = kHeight;
}

std::optional<long> uo_xpbutton1::ancestor(rt::Event e, const rt::EventArgs&) {
  if (e != rt::Event::clicked) return std::nullopt;
  AncestorFaults::check(class_name(), e);
  return 0;
}

}  // namespace outside
