// The application context that the outside pieces and the module share: the
// running Application, the application globals and the host's settings. The
// host owns the Application and sets it here before it opens a window; the
// globals are plain values the host (and, for dw_test and ck, the bill
// windows) write. dw_test is a checked reference: once its window is gone it
// reads as null instead of dangling.
#pragma once

#include <string>

#include "runtime/ui/application.h"
#include "runtime/ui/control.h"
#include "runtime/value/value.h"

namespace outside {

// The environment variable that names the privileged user code of the region
// rule, and the code used when neither it nor the host sets one.
inline constexpr const char* kPrivilegedUserVariable = "MATERIALS_PRIVILEGED_USER";
inline constexpr const char* kDefaultPrivilegedUser = "admin";

void set_application(rt::ui::Application* app);
// CallFailed when no host has set one.
rt::ui::Application& application();

extern rt::Value gs_userid;                             // code of the logged-in user (an employee code)
extern rt::Value sys_user;                              // name of the logged-in user
extern rt::Value gsmc;                                  // the firm's name
extern rt::Value ck;                                    // warehouse pattern of the direct-receipt search
extern rt::ui::Ref<rt::ui::DataWindowControl> dw_test;  // the active bill list

// The privileged user code: the host's setting when it made one, else the
// environment variable, else the default.
std::string privileged_user();
void set_privileged_user(std::string code);

// Back to the state before any login: globals "", dw_test empty, no host
// setting of the privileged user. The Application stays set.
void reset_globals();

}  // namespace outside
