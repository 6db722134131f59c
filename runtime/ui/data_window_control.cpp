#include <algorithm>

#include "runtime/ui/control.h"
#include "runtime/ui/dialogs.h"
#include "runtime/ui/window.h"

namespace rt::ui {

DataWindowControl::DataWindowControl() {
  set_notifier([this](Event e, const EventArgs& a) { return notify(e, a); });
}

void DataWindowControl::bind(Event notification, Event user_event) {
  auto it = std::find_if(bindings_.begin(), bindings_.end(), [&](const auto& b) { return b.first == notification; });
  if (it == bindings_.end()) {
    bindings_.emplace_back(notification, user_event);
  } else {
    it->second = user_event;
  }
}

Event DataWindowControl::routed(Event e) const {
  auto it = std::find_if(bindings_.begin(), bindings_.end(), [&](const auto& b) { return b.first == e; });
  if (it != bindings_.end()) return it->second;
  if (e == Event::notify_itemchanged) return Event::itemchanged;
  if (e == Event::notify_dropdown) return Event::dropdown;
  return e;
}

// Besides its own, the user event that the application's grids take their
// item changes in (bound at run time or not, as a window decides).
bool DataWindowControl::raises(Event e) const {
  static constexpr Event kOwn[] = {Event::clicked,          Event::doubleclicked,   Event::itemchanged,
                                   Event::editchanged,      Event::itemerror,       Event::dberror,
                                   Event::itemfocuschanged, Event::rowfocuschanged, Event::dropdown,
                                   Event::getfocus,         Event::losefocus,       Event::ue_itemchang};
  return Control::raises(e) || std::find(std::begin(kOwn), std::end(kOwn), e) != std::end(kOwn);
}

long DataWindowControl::notify(Event e, const EventArgs& a) {
  if (!created()) return 0;
  long result = parent().raise(this, routed(e), a);
  if (e == Event::itemerror && result != 1) tell_refused(a);
  return result;
}

// A handler may have closed the window meanwhile: nobody is left to tell.
void DataWindowControl::tell_refused(const EventArgs& a) {
  if (!created() || !parent().is_open()) return;
  std::string text = "“" + column_heading(a.dwo) + "”不接受“" + a.data + "”，已恢复原值。";
  parent().dialogs().notice(kRefusedValueTitle, text, Icon::exclamation);
}

}  // namespace rt::ui
