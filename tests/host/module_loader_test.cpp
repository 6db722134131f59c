#include "host/module_loader.h"

#include <gtest/gtest.h>

#include <algorithm>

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

TEST(ModuleLoader, AMissingLibraryIsAnErrorThatNamesIt) {
  try {
    ModuleLoader loader("/nowhere/libmaterials_module.so");
    FAIL() << "loaded a library that does not exist";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("/nowhere/libmaterials_module.so"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace host
