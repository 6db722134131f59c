// The application's drop-down calendar for one date column of one DataWindow.
// A window places it with openuserobject and registers the column; from then
// on pfc_dropdown takes the drop-down of that column only (1, and the
// calendar shows for the current cell, where the user's pick goes) and gives
// 0 for any other column, so that column's own list opens. The window owns
// the calendar; the calendar only points at the DataWindow it serves, which
// lives on the same window.
#pragma once

#include <string>

#include "runtime/ui/control.h"
#include "runtime/ui/user.h"

namespace outside {

class u_calendar : public rt::ui::UserObject, public rt::ui::CalendarPopup {
 public:
  const char* class_name() const override { return "u_calendar"; }
  // Raising pfc_dropdown on the calendar (it has no window handler) lands here.
  std::optional<long> ancestor(rt::Event e, const rt::EventArgs& a) override;
  bool raises(rt::Event e) const override { return UserObject::raises(e) || e == rt::Event::pfc_dropdown; }

  // The module always passes style 2; this calendar has one look and ignores it. 1.
  long of_register(rt::ui::DataWindowControl& dw, const std::string& column, int style);
  // 1 when the registered DataWindow's current cell is in the registered column.
  long pfc_dropdown();

  bool showing_for(const rt::ui::DataWindowControl& dw, long row, const std::string& column) const override;
  void hide() override { showing_row_ = 0; }

  const rt::ui::DataWindowControl* registered_dw() const { return dw_; }
  const std::string& registered_column() const { return column_; }

 private:
  rt::ui::DataWindowControl* dw_ = nullptr;
  std::string column_;
  long showing_row_ = 0;  // the row the calendar shows for; 0 when hidden
};

}  // namespace outside
