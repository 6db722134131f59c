// DataWindow objects by name, for drop-down children ("d_supplier") and for
// controls whose object is named in a window definition. Objects are
// registered explicitly by the library that defines them.
#pragma once

#include <string_view>

#include "runtime/dw/definition.h"

namespace rt::dw {

// Keeps a reference: def must outlive the registry. A later object of the
// same name replaces the earlier one.
void register_object(const Definition& def);
const Definition* find_object(std::string_view name);  // null when unknown

}  // namespace rt::dw
