// Finds what a scenario names: a window by its class name (it must be known
// and open), a control by WINDOW.CONTROL, and a control of the kind a command
// needs. Whatever cannot be found is a ScenarioError that says why.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "host/script/scenario_error.h"
#include "runtime/ui/application.h"
#include "runtime/ui/control.h"
#include "runtime/ui/window.h"

namespace host::script {

class Targets {
 public:
  explicit Targets(rt::ui::Application& app) : app_(app) {}

  // A window class the application knows; ScenarioError otherwise.
  void check_known(std::string_view window) const;
  rt::ui::Window& window(std::string_view name) const;
  rt::ui::Control& control(std::string_view path) const;

  template <typename T>
  T& control_as(std::string_view path, const char* kind) const {
    rt::ui::Control& c = control(path);
    if (auto* typed = dynamic_cast<T*>(&c)) return *typed;
    throw ScenarioError(std::string(path) + " is a " + c.class_name() + ", not " + kind);
  }

  rt::ui::DataWindowControl& datawindow(std::string_view path) const {
    return control_as<rt::ui::DataWindowControl>(path, "a DataWindow");
  }

  // "w_clrk.cb_2" → {"w_clrk", "cb_2"}; ScenarioError without a dot.
  static std::pair<std::string, std::string> split(std::string_view path);

 private:
  rt::ui::Application& app_;
};

}  // namespace host::script
