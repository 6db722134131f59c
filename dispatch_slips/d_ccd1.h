// The slip form: one dispatch slip laid out as the printed slip, under the
// title "晨岭印刷出车单"; it is edited, saved and printed as it shows. Writes
// back to ccd, keyed by the slip's identity.
#pragma once

#include "runtime/dw/definition.h"

namespace dispatch_slips {

const rt::dw::Definition& d_ccd1();

}  // namespace dispatch_slips
