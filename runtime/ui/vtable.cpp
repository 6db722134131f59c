#include "runtime/ui/vtable.h"

#include <algorithm>

namespace rt::ui {

Handler find_handler(const VtableInfo& info, std::string_view control, Event e) {
  auto it = std::find_if(info.entries.begin(), info.entries.end(),
                         [&](const HandlerEntry& h) { return h.event == e && h.control == control; });
  return it == info.entries.end() ? nullptr : it->handler;
}

}  // namespace rt::ui
