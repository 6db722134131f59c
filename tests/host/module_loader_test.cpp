/*
 * Loads the real shared library and checks the window tables it offers, their registration with an
 * application and the error for a library that cannot be loaded. The first two tests need the
 * module to be built and in the lib folder where default_path looks for it.
 */
#include "host/module_loader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "runtime/sql/transaction.h"
#include "runtime/ui/application.h"
#include "runtime/ui/dialogs.h"

namespace host {
namespace {

TEST(ModuleLoader, LoadsTheModuleBesideTheProgramWithItsWindows) {
  EXPECT_EQ(ModuleLoader::default_path().filename(), "libmaterials_module.so");
  EXPECT_EQ(ModuleLoader::default_path().parent_path().filename(), "lib");
  ModuleLoader loader;
  auto has = [&](const char* name) {
    return std::any_of(loader.windows().begin(), loader.windows().end(),
                       [&](const auto* info) { return info->window == name; });
  };
  EXPECT_TRUE(has("w_clrk"));
  EXPECT_TRUE(has("w_clrk_xz"));
}

TEST(ModuleLoader, EveryWindowsTableIsCheckedAsItIsRegisteredAndAMisspeltRowFails) {
  ModuleLoader loader;
  rt::sql::Transaction sqlca;
  rt::ui::ScriptedDialogs dialogs;
  rt::ui::SystemClock clock;
  rt::ui::Application app(sqlca, dialogs, clock);
  EXPECT_NO_THROW(loader.register_windows(app));
  auto slip = std::find_if(loader.windows().begin(), loader.windows().end(),
                           [](const auto* info) { return info->window == "w_ccd"; });
  // find_if gives end when the table is missing, and end must not be dereferenced below.
  ASSERT_NE(slip, loader.windows().end());
  // A copy, because the loader's list holds pointers and the change below must not reach the
  // module's own table.
  rt::ui::VtableInfo misspelt = **slip;
  auto save = std::find_if(misspelt.entries.begin(), misspelt.entries.end(),
                           [](const auto& row) { return row.control == "cb_4"; });
  ASSERT_NE(save, misspelt.entries.end());
  save->control = "cb4";
  try {
    app.register_window(&misspelt);
    FAIL() << "a table naming a control the window lacks was taken";
  } catch (const std::invalid_argument& e) {
    // The message names the window, the row's control and its event, which is enough to find the
    // bad row in the table.
    EXPECT_EQ(std::string(e.what()), "handler table of w_ccd: cb4.clicked: the window creates no such control");
  }
}

TEST(ModuleLoader, AMissingLibraryIsAnErrorThatNamesIt) {
  try {
    ModuleLoader loader("/nowhere/libmaterials_module.so");
    FAIL() << "loaded a library that does not exist";
  } catch (const std::runtime_error& e) {
    // Only the path is looked for; the rest of the wording is left open.
    EXPECT_NE(std::string(e.what()).find("/nowhere/libmaterials_module.so"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace host
