/*
 * Opens the module library, has it register its objects and collects the handler table of each
 * window it lists. The constructor does this in order and throws at the first missing piece;
 * register_windows then only hands the collected tables on.
 */
#include "host/module_loader.h"

#include <dlfcn.h>

#include <span>
#include <stdexcept>
#include <string>

namespace host {
namespace {

using VtableAccessor = const rt::ui::VtableInfo* (*)();
using RegisterObjects = void (*)();

void* open_library(const std::filesystem::path& library) {
  // RTLD_NOW resolves all undefined symbols here, so a library with a missing function fails on
  // loading and not at a later call.
  void* handle = dlopen(library.c_str(), RTLD_NOW);
  if (!handle) throw std::runtime_error("cannot load the module library: " + std::string(dlerror()));
  return handle;
}

template <typename Entry>
Entry entry_of(void* handle, const char* name) {
  auto entry = reinterpret_cast<Entry>(dlsym(handle, name));
  if (!entry) throw std::runtime_error(std::string("the module library has no ") + name);
  return entry;
}

void register_objects_once(void* handle) {
  static bool registered = false;
  if (registered) return;
  entry_of<RegisterObjects>(handle, "materials_register_objects")();
  // Set only after the call, so when the entry is missing the throw leaves the flag false and a
  // later loader tries again.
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
  std::size_t count = 0;
  const rt::ui::ModuleWindow* listed = entry_of<rt::ui::ModuleWindowsEntry>(handle, "materials_windows")(&count);
  for (const rt::ui::ModuleWindow& w : std::span(listed, count)) {
    // A window named w_clrk is looked up as getVtableInfo_w_clrk; the last parentheses call the
    // function found, which returns the table.
    windows_.push_back(entry_of<VtableAccessor>(handle, ("getVtableInfo_" + std::string(w.name)).c_str())());
    if (w.bill_window) bill_windows_.push_back(w);
  }
  if (windows_.empty()) throw std::runtime_error("the module library lists no window");
}

void ModuleLoader::register_windows(rt::ui::Application& app) const {
  for (const auto* info : windows_) app.register_window(info);
}

}  // namespace host
