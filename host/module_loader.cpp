#include "host/module_loader.h"

#include <dlfcn.h>

#include <stdexcept>

namespace host {
namespace {

// The windows a host may find in the module; a build holds those of the
// subsystems done so far.
const char* const kWindows[] = {"w_clrk", "w_clrk_xz", "w_clrkyb", "w_zemo", "w_ccd"};

using VtableAccessor = const rt::ui::VtableInfo* (*)();
using RegisterObjects = void (*)();

void* open_library(const std::filesystem::path& library) {
  void* handle = dlopen(library.c_str(), RTLD_NOW);
  if (!handle) throw std::runtime_error("cannot load the module library: " + std::string(dlerror()));
  return handle;
}

void register_objects_once(void* handle) {
  static bool registered = false;
  if (registered) return;
  auto entry = reinterpret_cast<RegisterObjects>(dlsym(handle, "materials_register_objects"));
  if (!entry) throw std::runtime_error("the module library has no materials_register_objects");
  entry();
  registered = true;
}

}  // namespace

std::filesystem::path ModuleLoader::default_path() {
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe");
  return exe.parent_path().parent_path() / "lib" / "libmaterials_module.so";
}

ModuleLoader::ModuleLoader(const std::filesystem::path& library) {
  void* handle = open_library(library);
  register_objects_once(handle);
  for (const char* name : kWindows) {
    auto accessor = reinterpret_cast<VtableAccessor>(dlsym(handle, ("getVtableInfo_" + std::string(name)).c_str()));
    if (accessor) windows_.push_back(accessor());
  }
  if (windows_.empty()) throw std::runtime_error("the module library exports no window");
}

void ModuleLoader::register_windows(rt::ui::Application& app) const {
  for (const auto* info : windows_) app.register_window(info);
}

}  // namespace host
