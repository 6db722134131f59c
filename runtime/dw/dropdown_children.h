// The drop-down DataWindow children of one control, one per dddw column,
// made from the registered object the column's edit style names and
// retrieved without arguments the first time they are needed while a
// transaction is set, and again at the first use after the parent was
// retrieved or reset. The parent owns its children; a new object or a new
// transaction on the parent drops them, and their narrowing with them.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "runtime/dw/definition.h"

namespace rt::sql {
class Transaction;
}

namespace rt::dw {

class DataWindow;

class DropDownChildren {
 public:
  DropDownChildren();
  ~DropDownChildren();

  // Null for the placeholder object "none"; CallFailed for an unregistered object.
  DataWindow* get(int column, const Column& def, sql::Transaction* tx);
  void clear();
  // Each list is read again when next needed (its narrowing kept).
  void refresh();
  // The narrowing condition in force on a column's list, as last set; "" is none.
  void set_narrowing(int column, const std::string& condition);
  std::optional<std::string> narrowing(int column) const;

 private:
  struct Child {
    std::unique_ptr<DataWindow> dw;
    bool retrieved = false;
    std::optional<std::string> narrowing;
  };
  std::map<int, Child> children_;
};

}  // namespace rt::dw
