// The application's current date and time: the running Application's clock,
// which the host fixes for tests and scenarios.
#pragma once

#include "runtime/value/value.h"

namespace outside {

// A datetime; CallFailed when no application is running.
rt::Value gf_gettime();

}  // namespace outside
