// Compiled with a subsystem's include root: what a window may include.
#include "common/bill_window.h"
#include "outside/app_globals.h"
#include "runtime/ui/window.h"
