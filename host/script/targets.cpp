/*
 * Looks names up afresh in the Application at each call and keeps no window or control, so a
 * result is good only while its window stays open. A control lookup splits the path, finds the
 * window and then asks that window for the control.
 */
#include "host/script/targets.h"

namespace host::script {

void Targets::check_known(std::string_view window) const {
  if (!app_.window_class(window)) throw ScenarioError("unknown window " + std::string(window));
}

rt::ui::Window& Targets::window(std::string_view name) const {
  // Checked first so that a misspelt name is reported as unknown, not as a window that is not
  // open.
  check_known(name);
  rt::ui::Window* w = app_.find_open(name);
  if (!w) throw ScenarioError("the window " + std::string(name) + " is not open");
  return *w;
}

rt::ui::Control& Targets::control(std::string_view path) const {
  auto [window_name, control_name] = split(path);
  rt::ui::Window& w = window(window_name);
  rt::ui::Control* c = w.find_control(control_name);
  if (!c) throw ScenarioError(window_name + " has no control " + control_name);
  return *c;
}

std::pair<std::string, std::string> Targets::split(std::string_view path) {
  size_t dot = path.find('.');
  // The first dot divides: "a.b.c" gives "a" and "b.c", while ".b" and "a." are refused.
  if (dot == std::string_view::npos || dot == 0 || dot + 1 == path.size())
    throw ScenarioError("\"" + std::string(path) + "\" is not WINDOW.CONTROL");
  return {std::string(path.substr(0, dot)), std::string(path.substr(dot + 1))};
}

}  // namespace host::script
