/*
 * Answers constructor and dberror itself and leaves other events unhandled by returning nullopt.
 */
#include "outside/ue_sortdw.h"

namespace outside {

std::optional<long> ue_sortdw::ancestor(rt::Event e, const rt::EventArgs&) {
  if (e != rt::Event::constructor && e != rt::Event::dberror) return std::nullopt;
  return e == rt::Event::dberror ? 1 : 0;
}

}  // namespace outside
