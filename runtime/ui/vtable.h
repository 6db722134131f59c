// What a window's entry point `getVtableInfo_<window>` hands the runtime: the
// factory of the window class and its table of handlers, entries of (control
// name or the window's own name, event id, handler), grouped by control.
// The runtime dispatches every event through this table and nowhere else.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "runtime/events.h"

namespace rt::ui {

class Window;

using Handler = long (*)(Window&, const EventArgs&);

struct HandlerEntry {
  std::string control;  // "cb_4", or the window's own name for its events
  Event event;
  Handler handler;
};

struct VtableInfo {
  std::string window;  // "w_clrk"
  std::unique_ptr<Window> (*factory)();
  std::vector<HandlerEntry> entries;
};

// The table's handler of (control or window name, event), or null.
Handler find_handler(const VtableInfo& info, std::string_view control, Event e);

// Makes a window of the class (its controls created, nothing opened) and
// checks every row against it: a row names the window and one of its own
// events, or a control the window creates and an event that control raises.
// std::invalid_argument naming the window, the control and the event of the
// first row that does not, since such a handler would silently never run.
void check_handler_table(const VtableInfo& info);

// Adapts a member function `long W::f()` or `long W::f(const EventArgs&)`
// to the table's handler type: handler<&w_clrk::cb_4_clicked>.
template <auto Method>
long handler_call(Window& w, const EventArgs& a) {
  return [&]<typename W, typename... P>(long (W::*m)(P...)) {
    auto& self = static_cast<W&>(w);
    if constexpr (sizeof...(P) == 0) {
      return (self.*m)();
    } else {
      return (self.*m)(a);
    }
  }(Method);
}

template <auto Method>
constexpr Handler handler = &handler_call<Method>;

template <typename W>
std::unique_ptr<Window> make_window() {
  return std::make_unique<W>();
}

}  // namespace rt::ui

// The C entry point each window exports from the module library.
#define RT_EXPORT_WINDOW(name) \
  extern "C" __attribute__((visibility("default"))) const rt::ui::VtableInfo* getVtableInfo_##name()
