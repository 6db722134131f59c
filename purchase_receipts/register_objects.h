// Registers the purchase-receipt DataWindow objects with the engine's
// registry, for the module's registration entry.
#pragma once

namespace purchase_receipts {

void register_objects();

}  // namespace purchase_receipts
