/*
 * Creates drop-down lists on demand and keeps them by column number, separating the making of a
 * child from its retrieval. A child made while no transaction is set stays unretrieved until a
 * later `get` brings one, and `refresh` only resets that flag, so the next `get` reads the rows
 * again into the same child.
 */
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

// Destroys the children, so pointers obtained from `get` must not be used afterwards.
void DropDownChildren::clear() { children_.clear(); }

void DropDownChildren::refresh() {
  for (auto& [column, child] : children_) child.retrieved = false;
}

void DropDownChildren::set_narrowing(int column, const std::string& condition) {
  // `at` throws when the column has no entry yet, so `get` must have created the child first.
  std::optional<std::string>& narrowing = children_.at(column).narrowing;
  if (condition.empty())
    narrowing.reset();
  else
    narrowing = condition;
}

std::optional<std::string> DropDownChildren::narrowing(int column) const {
  auto it = children_.find(column);
  return it == children_.end() ? std::nullopt : it->second.narrowing;
}

}  // namespace rt::dw
