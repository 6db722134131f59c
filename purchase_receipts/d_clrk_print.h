// The printed purchase-receipt form: the lines of one bill with the order
// line's supplier, material and unit, a title the print handler fills with
// the firm's name, and a closing note. Read-only.
#pragma once

#include "runtime/dw/definition.h"

namespace purchase_receipts {

const rt::dw::Definition& d_clrk_print();

}  // namespace purchase_receipts
