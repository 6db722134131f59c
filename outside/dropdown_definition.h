// Builds the plain lists that the application's other libraries supply as
// drop-down DataWindow objects: every column of one table, retrieved without
// arguments, sorted by the first column, as a grid with a heading per shown
// column. Search columns (pinyin) are carried but not shown.
#pragma once

#include <vector>

#include "runtime/dw/definition.h"

namespace outside {

struct DropdownColumn {
  const char* name;     // the table's column, also the object's column name
  const char* heading;  // "" for a search column that is not shown
  int chars;            // char(n)
  int width;            // layout units
};

rt::dw::Definition dropdown_definition(const char* name, const char* table, std::vector<DropdownColumn> columns);

}  // namespace outside
