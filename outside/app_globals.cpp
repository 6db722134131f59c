/*
 * Holds the process-wide application state as plain variables without locking; the Application is
 * only pointed to, so it must outlive its use here.
 */
#include "outside/app_globals.h"

#include <cstdlib>
#include <optional>

#include "runtime/call_failed.h"

namespace outside {
namespace {

rt::ui::Application* running_app = nullptr;
std::optional<std::string> privileged_setting;

}  // namespace

rt::Value gs_userid = "";
rt::Value sys_user = "";
rt::Value gsmc = "";
rt::Value ck = "";
rt::ui::Ref<rt::ui::DataWindowControl> dw_test;

void set_application(rt::ui::Application* app) { running_app = app; }

rt::ui::Application& application() {
  if (running_app == nullptr) throw rt::CallFailed("no application is running");
  return *running_app;
}

// An environment variable set to the empty text counts as unset and gives "admin". A host setting
// of "" still wins, because the optional then holds a value.
std::string privileged_user() {
  if (privileged_setting) return *privileged_setting;
  const char* from_environment = std::getenv(kPrivilegedUserVariable);
  return from_environment != nullptr && *from_environment != '\0' ? from_environment : kDefaultPrivilegedUser;
}

void set_privileged_user(std::string code) { privileged_setting = std::move(code); }

void reset_globals() {
  gs_userid = sys_user = gsmc = ck = rt::Value("");
  dw_test.clear();
  privileged_setting.reset();
}

}  // namespace outside
