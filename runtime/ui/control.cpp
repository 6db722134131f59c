#include "runtime/ui/control.h"

#include "runtime/call_failed.h"

namespace rt::ui {

Window& Control::parent() const {
  if (parent_ == nullptr) {
    throw CallFailed("control " + (name_.empty() ? std::string(class_name()) : name_) + " is not on a window");
  }
  return *parent_;
}

long Control::super(Event e, const EventArgs& a) { return ancestor(e, a).value_or(0); }

}  // namespace rt::ui
