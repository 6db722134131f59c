// A group box: a framed caption behind the controls it groups, in the box's
// background colour. It stands below every other control and lets clicks
// through to them.
#pragma once

#include "host/desktop/control_view.h"
#include "host/desktop/group_frame.h"

namespace desktop {

class GroupBoxView : public ControlView {
 public:
  GroupBoxView(FrontEnd& front, rt::ui::GroupBox& box, QWidget* parent);

 protected:
  void show_content() override;

 private:
  rt::ui::GroupBox& box_;
  GroupFrame* widget_;
};

}  // namespace desktop
