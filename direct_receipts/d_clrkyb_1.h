// The direct-receipt bill list: one row per distinct bill header found by the
// bill search (whose registrar the region rule admits), and the header editor
// of a new bill. Never written back.
#pragma once

#include "runtime/dw/definition.h"

namespace direct_receipts {

const rt::dw::Definition& d_clrkyb_1();

}  // namespace direct_receipts
