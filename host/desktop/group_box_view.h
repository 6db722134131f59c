// A group box: a framed caption behind the controls it groups. It stands
// below every other control and lets clicks through to them.
#pragma once

#include <QGroupBox>

#include "host/desktop/control_view.h"

namespace desktop {

class GroupBoxView : public ControlView {
 public:
  GroupBoxView(FrontEnd& front, rt::ui::GroupBox& box, QWidget* parent);

 protected:
  void show_content() override;

 private:
  rt::ui::GroupBox& box_;
  QGroupBox* widget_;
};

}  // namespace desktop
