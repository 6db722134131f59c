// Loads the module library into a host: dlopen of libmaterials_module.so
// from the lib folder beside the executable's own bin folder, the module's
// DataWindow objects registered once, and the handler tables of the windows
// the module lists handed to an Application. The library stays loaded for the life of the process:
// the registered objects and the tables live in it.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "runtime/ui/application.h"
#include "runtime/ui/module_windows.h"
#include "runtime/ui/vtable.h"

namespace host {

class ModuleLoader {
 public:
  // <directory of the running executable>/../lib/libmaterials_module.so
  static std::filesystem::path default_path();

  // Loads the library and registers its objects; std::runtime_error with the
  // loader's message when the library or its registration entry is missing.
  explicit ModuleLoader(const std::filesystem::path& library = default_path());

  // Every window the module lists, in its order, and its bill windows alone.
  const std::vector<const rt::ui::VtableInfo*>& windows() const { return windows_; }
  const std::vector<rt::ui::ModuleWindow>& bill_windows() const { return bill_windows_; }
  void register_windows(rt::ui::Application& app) const;

 private:
  std::vector<const rt::ui::VtableInfo*> windows_;
  std::vector<rt::ui::ModuleWindow> bill_windows_;
};

}  // namespace host
