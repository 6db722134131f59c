/*
 * Maps each event id to a fixed text spelled like its enumerator, through one stateless switch.
 */
#include "runtime/events.h"

namespace rt {

// The result points to a string literal, so it stays valid for the whole run and must not be
// freed. The switch has no default label, so a compiler that warns about unhandled enumerators can
// flag an event added to the enum but not here.
const char* event_name(Event e) {
  switch (e) {
    case Event::create:
      return "create";
    case Event::destroy:
      return "destroy";
    case Event::open:
      return "open";
    case Event::resize:
      return "resize";
    case Event::activate:
      return "activate";
    case Event::close:
      return "close";
    case Event::constructor:
      return "constructor";
    case Event::destructor:
      return "destructor";
    case Event::clicked:
      return "clicked";
    case Event::doubleclicked:
      return "doubleclicked";
    case Event::getfocus:
      return "getfocus";
    case Event::losefocus:
      return "losefocus";
    case Event::selectionchanged:
      return "selectionchanged";
    case Event::modified:
      return "modified";
    case Event::itemchanged:
      return "itemchanged";
    case Event::editchanged:
      return "editchanged";
    case Event::itemerror:
      return "itemerror";
    case Event::dberror:
      return "dberror";
    case Event::itemfocuschanged:
      return "itemfocuschanged";
    case Event::rowfocuschanged:
      return "rowfocuschanged";
    case Event::notify_itemchanged:
      return "notify_itemchanged";
    case Event::notify_dropdown:
      return "notify_dropdown";
    case Event::ue_itemchang:
      return "ue_itemchang";
    case Event::dropdown:
      return "dropdown";
    case Event::pfc_dropdown:
      return "pfc_dropdown";
  }
  // Reached only by a value matching no case, such as an integer cast to Event.
  return "unknown";
}

}  // namespace rt
