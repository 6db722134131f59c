// Compiled with the runtime's include root: the runtime finds itself.
#include "runtime/sql/transaction.h"
#include "runtime/ui/window.h"
