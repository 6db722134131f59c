// The purchase-receipt line grid: the lines of one bill with the ordered
// quantities of their purchase-order lines, the red "×" delete cell and a
// totals row. Writes back to cl_rk, keyed by the line's identity.
#pragma once

#include "runtime/dw/definition.h"

namespace purchase_receipts {

const rt::dw::Definition& d_clrk();

}  // namespace purchase_receipts
