// The module library's entries for its hosts: hosts call
// materials_register_objects() once after loading the library (tests after
// linking it), before opening any window, so that DataWindow objects named
// by columns and controls can be found; materials_windows() lists the
// windows the module holds, bill windows in their usual order.
#pragma once

#include <cstddef>

#include "runtime/ui/module_windows.h"

extern "C" __attribute__((visibility("default"))) void materials_register_objects();
extern "C" __attribute__((visibility("default"))) const rt::ui::ModuleWindow* materials_windows(std::size_t* count);
