// The order-line picker's list: the approved purchase-order lines of one
// supplier with what was received against each and what is still open, open
// lines first, and a tick column with the count of ticked lines below it.
// Read-only: it names no update table.
#pragma once

#include "runtime/dw/definition.h"

namespace purchase_receipts {

const rt::dw::Definition& d_gys_order_xz();

}  // namespace purchase_receipts
