// The application's date field: the filter area's date pickers. It shows a
// date or nothing; a null given to of_setdatetime shows no date, and
// of_getdate then gives a null date. Its height comes from the class.
#pragma once

#include "runtime/ui/control.h"
#include "runtime/value/value.h"

namespace outside {

class u_qim_datetime : public rt::ui::DatePicker {
 public:
  static constexpr long kHeight = 84;

  u_qim_datetime();
  const char* class_name() const override { return "u_qim_datetime"; }

  // Shows the date of a datetime (or of a date); 1.
  long of_setdatetime(const rt::Value& value);
  // The date shown, a null date when none is shown.
  rt::Value of_getdate() const;
};

}  // namespace outside
