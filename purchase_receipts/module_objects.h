// The module's one registration entry: hosts call it once after loading the
// module library (tests after linking it), before opening any window, so
// that DataWindow objects named by columns and controls can be found.
#pragma once

extern "C" __attribute__((visibility("default"))) void materials_register_objects();
