// Compiled with the direct-receipt subsystem's include root: another
// subsystem's header is not there to be found.
#include "purchase_receipts/w_clrk.h"
