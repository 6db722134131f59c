/*
 * Sets the button's size on construction and answers clicked with 0; other events give nullopt.
 */
#include "outside/uo_xpbutton1.h"

namespace outside {

uo_xpbutton1::uo_xpbutton1() {
  width = kWidth;
  height = kHeight;
}

std::optional<long> uo_xpbutton1::ancestor(rt::Event e, const rt::EventArgs&) {
  if (e != rt::Event::clicked) return std::nullopt;
  return 0;
}

}  // namespace outside
