#include "runtime/dw/dropdown_children.h"

#include "runtime/call_failed.h"
#include "runtime/dw/datawindow.h"
#include "runtime/dw/registry.h"

namespace rt::dw {

DropDownChildren::DropDownChildren() = default;
DropDownChildren::~DropDownChildren() = default;

DataWindow* DropDownChildren::get(int column, const Column& def, sql::Transaction* tx) {
  if (def.edit.dddw_object == "none") return nullptr;
  Child& child = children_[column];
  if (!child.dw) {
    const Definition* object = find_object(def.edit.dddw_object);
    if (!object) throw CallFailed("column " + def.name + ": no DataWindow object " + def.edit.dddw_object);
    child.dw = std::make_unique<DataWindow>(*object);
  }
  if (!child.retrieved && tx) {
    // A failed retrieve leaves the list empty; the cell then shows its stored value.
    child.dw->settransobject(*tx);
    child.dw->retrieve();
    child.retrieved = true;
  }
  return child.dw.get();
}

void DropDownChildren::clear() { children_.clear(); }

void DropDownChildren::refresh() {
  for (auto& [column, child] : children_) child.retrieved = false;
}

}  // namespace rt::dw
