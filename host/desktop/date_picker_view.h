// A date picker: a date edit with a calendar popup. A picker without a date
// shows an empty field; a date the user sets is the user action `set_date`.
#pragma once

#include <QDateEdit>

#include "host/desktop/control_view.h"

namespace desktop {

class DatePickerView : public ControlView {
 public:
  DatePickerView(FrontEnd& front, rt::ui::DatePicker& picker, QWidget* parent);

 protected:
  void show_content() override;

 private:
  rt::ui::DatePicker& picker_;
  QDateEdit* widget_;
};

}  // namespace desktop
