/*
 * Answers which events each control kind can raise and leads a control to its window and its
 * outside-class handlers. Each override of raises starts from the base set and adds its own
 * events, so a kind without an override, such as GroupBox, has just constructor and destructor.
 */
#include "runtime/ui/control.h"

#include <algorithm>
#include <initializer_list>

#include "runtime/call_failed.h"
#include "runtime/ui/application.h"

namespace rt::ui {

Window& Control::parent() const {
  if (parent_ == nullptr) {
    throw CallFailed("control " + (name_.empty() ? std::string(class_name()) : name_) + " is not on a window");
  }
  return *parent_;
}

namespace {

bool among(Event e, std::initializer_list<Event> events) {
  return std::find(events.begin(), events.end(), e) != events.end();
}

// What every control with the focus raises.
bool focus_event(Event e) { return among(e, {Event::getfocus, Event::losefocus}); }

}  // namespace

bool Control::raises(Event e) const { return among(e, {Event::constructor, Event::destructor}); }

bool Button::raises(Event e) const { return Control::raises(e) || focus_event(e) || e == Event::clicked; }

bool StaticText::raises(Event e) const {
  return Control::raises(e) || among(e, {Event::clicked, Event::doubleclicked});
}

bool SingleLineEdit::raises(Event e) const { return Control::raises(e) || focus_event(e) || e == Event::modified; }

bool DropDownListBox::raises(Event e) const {
  return Control::raises(e) || focus_event(e) || among(e, {Event::selectionchanged, Event::modified});
}

bool DatePicker::raises(Event e) const { return Control::raises(e) || focus_event(e); }

long Control::super(Event e, const EventArgs& a) {
  // Without a window there is no application to supply a runner, so the handler is called
  // directly. On a window the application's runner is used, which lets a replacement runner
  // intercept the call.
  if (!created()) return ancestor(e, a).value_or(0);
  return parent().app().ancestor_runner().run(*this, e, a).value_or(0);
}

}  // namespace rt::ui
