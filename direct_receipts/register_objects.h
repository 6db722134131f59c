// Registers the direct-receipt DataWindow objects with the engine's
// registry, for the module's registration entry.
#pragma once

namespace direct_receipts {

void register_objects();

}  // namespace direct_receipts
