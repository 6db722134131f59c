// Registers the dispatch-slip DataWindow objects with the engine's registry,
// for the module's registration entry.
#pragma once

namespace dispatch_slips {

void register_objects();

}  // namespace dispatch_slips
