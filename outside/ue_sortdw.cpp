#include "outside/ue_sortdw.h"

#include "outside/ancestor_hook.h"

namespace outside {

std::optional<long> ue_sortdw::ancestor(rt::Event e, const rt::EventArgs&) {
  if (e != rt::Event::constructor && e != rt::Event::dberror) return std::nullopt;
  run_ancestor_hook(class_name(), e);
  return e == rt::Event::dberror ? 1 : 0;
}

}  // namespace outside
