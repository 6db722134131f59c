/*
 * Keeps the list of a drop-down box as plain strings, with indexes from 1 outside and from 0
 * inside.
 */
#include <algorithm>

#include "runtime/ui/control.h"

namespace rt::ui {

long DropDownListBox::additem(const Value& item) {
  Value text_of_item = totext(item);
  if (text_of_item.is_null()) return -1;
  const std::string& s = text_of_item.as_string();
  // The binary search relies on items already in order; equal items go after existing ones.
  auto at = sorted ? std::upper_bound(items_.begin(), items_.end(), s) : items_.end();
  long index = static_cast<long>(at - items_.begin());
  items_.insert(at, s);
  return index + 1;
}

long DropDownListBox::deleteitem(long index) {
  if (index < 1 || index > totalitems()) return -1;
  items_.erase(items_.begin() + (index - 1));
  return totalitems();
}

long DropDownListBox::selectitem(const std::string& item, long start) {
  // A 1-based start equals the 0-based position of the next item, so passing the last hit
  // continues the search.
  for (long i = std::max(start, 0L); i < totalitems(); ++i) {
    if (items_[i] == item) {
      text = item;
      return i + 1;
    }
  }
  return 0;
}

long DropDownListBox::reset() {
  items_.clear();
  text = "";
  return 1;
}

}  // namespace rt::ui
