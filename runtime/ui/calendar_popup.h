// A calendar that a column's drop-down can open. An outside calendar class
// implements it; the Application keeps the registered ones (a calendar placed
// on a window as a user object registers itself while it is placed), and the
// user action that picks a date asks them which one shows for the cell.
#pragma once

#include <string>

namespace rt::ui {

class DataWindowControl;

class CalendarPopup {
 public:
  virtual ~CalendarPopup() = default;
  // Whether a calendar is showing for this cell now.
  virtual bool showing_for(const DataWindowControl& dw, long row, const std::string& column) const = 0;
  virtual void hide() = 0;
};

}  // namespace rt::ui
