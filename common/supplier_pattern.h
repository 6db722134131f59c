// The supplier pattern of the receipt windows' bill search, taken from the
// text of the supplier filter list, whose items read "code:name": "" lists
// every supplier ("%"), an item gives the code before its first ":", and a
// text without ":" (or a null one) gives the empty pattern, which no stored
// supplier code matches. Typed "%" and "_" stay wildcards.
#pragma once

#include "runtime/value/value.h"

namespace common {

rt::Value supplier_pattern(const rt::Value& filter_text);

}  // namespace common
