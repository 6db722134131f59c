#include "runtime/ui/vtable.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "runtime/ui/window.h"

namespace rt::ui {

Handler find_handler(const VtableInfo& info, std::string_view control, Event e) {
  auto it = std::find_if(info.entries.begin(), info.entries.end(),
                         [&](const HandlerEntry& h) { return h.event == e && h.control == control; });
  return it == info.entries.end() ? nullptr : it->handler;
}

namespace {

bool window_event(Event e) {
  return e == Event::open || e == Event::resize || e == Event::activate || e == Event::close;
}

// Why the row cannot be dispatched; "" when it can.
std::string row_fault(const VtableInfo& info, const Window& w, const HandlerEntry& row) {
  if (row.control == info.window) return window_event(row.event) ? "" : "the window raises no such event";
  const Control* c = w.find_control(row.control);
  if (c == nullptr) return "the window creates no such control";
  return c->raises(row.event) ? "" : std::string("a ") + c->class_name() + " raises no such event";
}

}  // namespace

void check_handler_table(const VtableInfo& info) {
  std::unique_ptr<Window> probe = info.factory();
  if (probe == nullptr) throw std::invalid_argument("window class " + info.window + " made no window");
  probe->create();
  for (const HandlerEntry& row : info.entries) {
    std::string fault = row_fault(info, *probe, row);
    if (fault.empty()) continue;
    throw std::invalid_argument("handler table of " + info.window + ": " + row.control + "." + event_name(row.event) +
                                ": " + fault);
  }
}

}  // namespace rt::ui
