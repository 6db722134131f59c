// The group value of every row of a printout whose layout has a group band:
// the text of the field that the group's break expression names (a column or
// a computed field, or the computed field with that very expression). Empty
// when the layout has no group or the printout lacks that field.
#pragma once

#include <string>
#include <vector>

#include "host/render/print_source.h"

namespace render {

std::vector<std::string> group_values(const PrintSource& source);

}  // namespace render
