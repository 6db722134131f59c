// What a module library tells its host about the windows it holds: each
// window's class name and title, and whether the host offers it to the user
// as a bill window (a picker is opened only by its own bill window). The
// module owns the list; the host reads it through the module's entry
// `materials_windows`.
#pragma once

#include <cstddef>

namespace rt::ui {

struct ModuleWindow {
  const char* name;   // "w_clrk"
  const char* title;  // "采购入库管理"
  bool bill_window;
};

using ModuleWindowsEntry = const ModuleWindow* (*)(std::size_t* count);

}  // namespace rt::ui
