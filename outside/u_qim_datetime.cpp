/*
 * Cuts a value down to its date when it is set, and keeps any null as a null of type Date.
 */
#include "outside/u_qim_datetime.h"

namespace outside {

u_qim_datetime::u_qim_datetime() { height = kHeight; }

long u_qim_datetime::of_setdatetime(const rt::Value& value) {
  rt::Value shown = rt::todate(value);
  date = shown.is_null() ? rt::Value::null(rt::Type::Date) : shown;
  return 1;
}

rt::Value u_qim_datetime::of_getdate() const { return date.is_null() ? rt::Value::null(rt::Type::Date) : date; }

}  // namespace outside
