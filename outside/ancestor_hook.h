// What tests reach the outside classes' own handlers through: each handler
// calls the installed hook with its class and event before it does its work,
// and a hook that throws rt::CallFailed makes that handler fail as a call.
// None is installed in the programs; the hook is process-wide.
#pragma once

#include <string_view>

#include "runtime/events.h"

namespace outside {

using AncestorHook = void (*)(std::string_view class_name, rt::Event e);

void set_ancestor_hook(AncestorHook hook);  // nullptr removes it
void run_ancestor_hook(std::string_view class_name, rt::Event e);

}  // namespace outside
