// Day bounds of the bill searches: a range of days runs from 00:00:00 of its
// first day to 23:59:59 of its last, so a bill stamped 23:59:59 of the last
// day is in and one stamped a fraction of a second later is out.
#pragma once

#include "runtime/value/value.h"

namespace common {

// The first moment of the date's day; null for a null date.
rt::Value day_start(const rt::Value& date);
// 23:59:59 of the date's day; null for a null date.
rt::Value day_end(const rt::Value& date);

}  // namespace common
