// Compiled with the runtime's include root: the application's other
// libraries stand above it.
#include "outside/app_globals.h"
