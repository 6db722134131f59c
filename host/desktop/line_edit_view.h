// A single-line edit: its text and character limit; every keystroke is the
// user action `type` with the text as it now stands.
#pragma once

#include <QLineEdit>

#include "host/desktop/control_view.h"

namespace desktop {

class LineEditView : public ControlView {
 public:
  LineEditView(FrontEnd& front, rt::ui::SingleLineEdit& edit, QWidget* parent);

 protected:
  void show_content() override;

 private:
  rt::ui::SingleLineEdit& edit_;
  QLineEdit* widget_;
};

}  // namespace desktop
