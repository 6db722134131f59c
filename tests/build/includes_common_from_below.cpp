// Compiled with the include root of a layer below common/: the bill
// windows' shared code is not there to be found.
#include "common/bill_window.h"
