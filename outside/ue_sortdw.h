// The application's DataWindow control class, on which every bill list and
// line grid is built. Of the events the module scripts it handles only
// `constructor` (nothing visible) and `dberror` (shows nothing and reports
// the error as handled with 1, so no database error box of its own appears);
// it has no `clicked` handler.
#pragma once

#include "runtime/ui/control.h"

namespace outside {

class ue_sortdw : public rt::ui::DataWindowControl {
 public:
  const char* class_name() const override { return "ue_sortdw"; }
  std::optional<long> ancestor(rt::Event e, const rt::EventArgs& a) override;
};

}  // namespace outside
