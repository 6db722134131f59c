// PDF output for programs that have no window system: writes the pages of
// what a print preview recorded to a file, painting offscreen when no
// display is set. The header names no Qt type, so the scripted host stays
// free of it.
#pragma once

#include <string>

#include "outside/w_dw_print_preview.h"

namespace render {

// "" on success, otherwise why the file could not be written.
std::string export_pdf(const outside::w_dw_print_preview::Snapshot& snapshot, const std::string& path);

}  // namespace render
