/*
 * Asks the clock afresh on each call and caches nothing.
 */
#include "outside/gf_gettime.h"

#include "outside/app_globals.h"

namespace outside {

rt::Value gf_gettime() { return rt::Value(application().clock().now()); }

}  // namespace outside
