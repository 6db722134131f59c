// The purchase-receipt bill list: one row per distinct bill header found by
// the bill search, and the header editor of a new bill. Never written back.
#pragma once

#include "runtime/dw/definition.h"

namespace purchase_receipts {

const rt::dw::Definition& d_clrk_1();

}  // namespace purchase_receipts
