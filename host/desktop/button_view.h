// A push button: its caption, and a click as the user action `click`.
#pragma once

#include <QPushButton>

#include "host/desktop/control_view.h"

namespace desktop {

class ButtonView : public ControlView {
 public:
  ButtonView(FrontEnd& front, rt::ui::Button& button, QWidget* parent);

 protected:
  void show_content() override;

 private:
  rt::ui::Button& button_;
  QPushButton* widget_;
};

}  // namespace desktop
