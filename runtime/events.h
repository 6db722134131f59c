// Event ids and event arguments: one enum for every event the runtime raises,
// and one argument record that each handler reads what it needs from. The
// DataWindow engine raises through these, the window layer dispatches them.
#pragma once

#include <string>

#include "runtime/value/value.h"

namespace rt {

enum class Event {
  // windows
  create,
  destroy,
  open,
  resize,
  activate,
  close,
  // controls
  constructor,
  destructor,
  clicked,
  doubleclicked,
  getfocus,
  losefocus,
  selectionchanged,
  modified,
  // DataWindow
  itemchanged,
  editchanged,
  itemerror,
  dberror,
  itemfocuschanged,
  rowfocuschanged,
  // notifications of a DataWindow to which user events are bound
  notify_itemchanged,
  notify_dropdown,
  // user events of the module and its outside classes
  ue_itemchang,
  dropdown,
  pfc_dropdown,
};

const char* event_name(Event e);

enum class DwBuffer { primary, filter, del };

struct EventArgs {
  // clicked / doubleclicked
  long xpos = 0, ypos = 0;
  // DataWindow events: row 0 is the header band or the empty area
  long row = 0;
  std::string dwo;   // name of the clicked or edited object ("" for none)
  std::string data;  // text of the edit or the new value
  // dberror
  long sqldbcode = 0;
  std::string sqlerrtext, sqlsyntax;
  DwBuffer buffer = DwBuffer::primary;
  // resize
  unsigned long sizetype = 0;
  long newwidth = 0, newheight = 0;
};

}  // namespace rt
