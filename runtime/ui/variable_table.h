// A window's string instance variables by name, for hosts and tests to read:
// a window lists them once, in declaration order, in a table of (name,
// member), and its variable() and variable_names() read that table.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/ui/window.h"
#include "runtime/value/value.h"

namespace rt::ui {

template <typename W>
using VariableEntry = std::pair<const char*, Value W::*>;

// The variable of that name; an unknown name fails as the window's base does.
template <typename W, std::size_t N>
Value read_variable(const W& w, const VariableEntry<W> (&table)[N], std::string_view name) {
  for (const auto& [known, member] : table) {
    if (name == known) return w.*member;
  }
  return w.Window::variable(name);
}

template <typename W, std::size_t N>
std::vector<std::string> variable_names_of(const VariableEntry<W> (&table)[N]) {
  std::vector<std::string> names;
  for (const auto& entry : table) names.emplace_back(entry.first);
  return names;
}

}  // namespace rt::ui
