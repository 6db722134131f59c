/*
 * Reads local time in whole seconds; tm counts years from 1900 and months from 0.
 */
#include <ctime>

#include "runtime/ui/application.h"

namespace rt::ui {

DateTime SystemClock::now() const {
  std::time_t t = std::time(nullptr);
  std::tm local{};
  localtime_r(&t, &local);
  return {{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday}, {local.tm_hour, local.tm_min, local.tm_sec, 0}};
}

}  // namespace rt::ui
