// The slip list: one row per dispatch slip that the slip search finds, by
// slip number, coloured by settlement status, with the total amount below.
// Its update table is never written: the window saves the slip form only.
#pragma once

#include "runtime/dw/definition.h"

namespace dispatch_slips {

const rt::dw::Definition& d_ccd();

}  // namespace dispatch_slips
