// What each drop-down list of a DataWindow is narrowed to now, by column;
// compared around an action it shows what the action narrowed.
#pragma once

#include <map>
#include <string>

#include "runtime/dw/datawindow.h"

namespace test_support {

inline std::map<std::string, std::string> narrowings(const rt::dw::DataWindow& dw) {
  std::map<std::string, std::string> in_force;
  for (const auto& column : dw.definition().columns)
    if (auto condition = dw.child_filter(column.name)) in_force[column.name] = *condition;
  return in_force;
}

// Those of a window's two grids, each column named after its grid.
template <class Window>
std::map<std::string, std::string> narrowings_of(const Window& w) {
  std::map<std::string, std::string> in_force;
  for (auto& [column, condition] : narrowings(w.dw_1)) in_force["dw_1." + column] = condition;
  for (auto& [column, condition] : narrowings(w.dw_2)) in_force["dw_2." + column] = condition;
  return in_force;
}

}  // namespace test_support
