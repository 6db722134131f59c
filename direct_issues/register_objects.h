// Registers the direct-issue DataWindow objects with the engine's registry,
// for the module's registration entry.
#pragma once

namespace direct_issues {

void register_objects();

}  // namespace direct_issues
