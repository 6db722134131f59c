// Compiled with the include root of a layer below the subsystems: no window
// is there to be found.
#include "dispatch_slips/w_ccd.h"
