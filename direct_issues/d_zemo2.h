// The issue line grid: the lines of one bill with their material's name and
// unit, the stock when the line was entered, the red "×" delete cell, the
// amount as the user sees it and the totals of quantity and amount. Writes
// back to cl_ck, keyed by the line's identity.
#pragma once

#include "runtime/dw/definition.h"

namespace direct_issues {

const rt::dw::Definition& d_zemo2();

}  // namespace direct_issues
