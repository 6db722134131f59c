// The printed direct receipt: the firm's name and the bill kind as one title
// line, the bill's supplier, number and date, a boxed table of its lines as
// stored (material, specification, colour, unit, quantity, price, amount,
// remark, receiving unit) and the total of the stored amounts. Read-only.
#pragma once

#include "runtime/dw/definition.h"

namespace direct_receipts {

const rt::dw::Definition& d_clrkyb_print();

}  // namespace direct_receipts
