// The printed issue bill: the firm's title, the bill's number and date, a
// boxed table of its lines as stored (material, specification, colour, unit,
// quantity, price, amount, remark, using unit) and the total of the stored
// amounts. Read-only.
#pragma once

#include "runtime/dw/definition.h"

namespace direct_issues {

const rt::dw::Definition& d_zemo_print();

}  // namespace direct_issues
