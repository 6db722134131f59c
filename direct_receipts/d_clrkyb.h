// The direct-receipt line grid: the lines of one bill, entered by hand, with
// material, specification, colour and receiving unit chosen from drop-down
// lists, quantity, price and the stored amount; a red "×" on each line, and
// the totals of quantity and amount below. Written back into cl_rk.
#pragma once

#include "runtime/dw/definition.h"

namespace direct_receipts {

const rt::dw::Definition& d_clrkyb();

}  // namespace direct_receipts
