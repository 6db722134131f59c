// A second slip list, the slip list's definition without the row colours.
// No window shows it; it is registered for the application's other users.
#pragma once

#include "runtime/dw/definition.h"

namespace dispatch_slips {

const rt::dw::Definition& d_ccdtj();

}  // namespace dispatch_slips
