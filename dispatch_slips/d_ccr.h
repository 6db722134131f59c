// The driver drop-down of the slip form: every driver stored in ccd, once,
// in order. Read-only; the form narrows it as the user types.
#pragma once

#include "runtime/dw/definition.h"

namespace dispatch_slips {

const rt::dw::Definition& d_ccr();

}  // namespace dispatch_slips
