// A static text: its caption, alignment and background.
#pragma once

#include <QLabel>

#include "host/desktop/control_view.h"

namespace desktop {

class StaticTextView : public ControlView {
 public:
  StaticTextView(FrontEnd& front, rt::ui::StaticText& text, QWidget* parent);

 protected:
  void show_content() override;

 private:
  rt::ui::StaticText& text_;
  QLabel* widget_;
};

}  // namespace desktop
