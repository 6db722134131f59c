/*
 * Rebuilds a list box's items from a cursor.
 */
#include "common/list_refill.h"

#include <vector>

#include "runtime/sql/transaction.h"

namespace common {

void refill_list(rt::ui::Window& w, rt::ui::DropDownListBox& list, const ListRefill& refill) {
  rt::Value shown = list.text;
  // Backwards, because deleting an item renumbers those after it: of three items, 3 goes first,
  // then 2, then 1.
  for (long item = list.totalitems(); item >= 1; --item) list.deleteitem(item);
  if (refill.empty_choice) list.additem("");
  rt::Value code, name;
  std::vector<rt::Value*> into{&code};
  if (refill.columns == 2) into.push_back(&name);
  rt::sql::Cursor cursor(w.sqlca(), refill.statement, {});
  cursor.open();
  cursor.fetch(into);
  // The fetch before the loop lets an empty result add nothing.
  while (w.sqlca().sqlresult == 0) {
    list.additem(refill.columns == 2 ? code + ":" + name : code);
    cursor.fetch(into);
  }
  cursor.close();
  list.text = shown;
}

}  // namespace common
