// Compiled with the include root of outside/: it finds itself and the runtime.
#include "outside/uo_xpbutton1.h"
#include "runtime/ui/control.h"
