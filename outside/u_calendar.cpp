/*
 * Ties a drop-down to one registered column and remembers the row it opened on, so showing_for()
 * is true for that cell alone.
 */
#include "outside/u_calendar.h"

namespace outside {

std::optional<long> u_calendar::ancestor(rt::Event e, const rt::EventArgs&) {
  if (e != rt::Event::pfc_dropdown) return std::nullopt;
  return pfc_dropdown();
}

long u_calendar::of_register(rt::ui::DataWindowControl& dw, const std::string& column, int) {
  // Only the address is kept, so `dw` must outlive later pfc_dropdown() calls.
  dw_ = &dw;
  column_ = column;
  hide();
  return 1;
}

long u_calendar::pfc_dropdown() {
  if (dw_ == nullptr || dw_->getrow() < 1 || dw_->getcolumnname() != column_) {
    hide();
    return 0;
  }
  showing_row_ = dw_->getrow();
  return 1;
}

bool u_calendar::showing_for(const rt::ui::DataWindowControl& dw, long row, const std::string& column) const {
  return showing_row_ > 0 && &dw == dw_ && row == showing_row_ && column == column_;
}

}  // namespace outside
