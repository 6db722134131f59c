// Refilling a filter list box from the database, as the bill windows do
// whenever one gets the focus: every item removed from the last to the
// first, then one item per row of the window's cursor (a null row adds
// nothing), and the text shown kept whether or not an item still holds it.
// A cursor of two columns gives "code:name" items, one of one column the
// value itself. A window may put an empty item first, so that the user can
// choose "every one" again. The list belongs to the window; this only
// changes its items.
#pragma once

#include "runtime/ui/control.h"
#include "runtime/ui/window.h"

namespace common {

struct ListRefill {
  const char* statement;
  int columns = 1;            // 1 or 2
  bool empty_choice = false;  // an empty first item
};

void refill_list(rt::ui::Window& w, rt::ui::DropDownListBox& list, const ListRefill& refill);

}  // namespace common
