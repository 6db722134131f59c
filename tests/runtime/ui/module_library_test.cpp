/*
 * Loads a window class from a shared library at run time, registers the table its entry point
 * returns, and opens, clicks and closes the window like a built-in one. The handle is a fixture
 * member, so the code stays loaded for the whole test.
 */
#include <dlfcn.h>

#include <memory>

#include "tests/runtime/ui/ui_fixture.h"

namespace probe {
namespace {

using EntryPoint = const rt::ui::VtableInfo* (*)();

struct LibraryCloser {
  void operator()(void* handle) const { dlclose(handle); }
};

// The library outlives the application that opened its windows: its vtables live in it.
class ModuleLibrary : public testing::Test {
 protected:
  // Declared first and therefore destroyed last, after user and app. RTLD_LOCAL keeps the
  // library's symbols out of global lookup, so the entry point is looked up through this handle.
  std::unique_ptr<void, LibraryCloser> library{dlopen(UI_PROBE_MODULE, RTLD_NOW | RTLD_LOCAL)};
  rt::sql::Transaction sqlca;
  rt::ui::ScriptedDialogs dialogs;
  rt::ui::SystemClock clock;
  rt::ui::Application app{sqlca, dialogs, clock};
  rt::ui::User user{app};
};

TEST_F(ModuleLibrary, AWindowIsFoundByItsEntryPointAndOpenedThroughIt) {
  ASSERT_NE(library, nullptr) << dlerror();
  auto entry = reinterpret_cast<EntryPoint>(dlsym(library.get(), "getVtableInfo_w_library_probe"));
  ASSERT_NE(entry, nullptr) << "the entry point is exported with C linkage";
  app.register_window(entry());

  rt::ui::Window* w = user.open("w_library_probe", "visit");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->class_name(), "w_library_probe");
  EXPECT_EQ(w->title, "opened with visit");
  rt::ui::Control* button = w->find_control("cb_1");
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(app.dispatch(*w, button, rt::Event::clicked, {}), 5);
  EXPECT_EQ(w->title, "clicked");
  EXPECT_TRUE(user.close(*w));
}

}  // namespace
}  // namespace probe
