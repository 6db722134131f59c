/*
 * Pairs a date with a fixed time, in whole seconds, for search limits.
 */
#include "common/day_bounds.h"

namespace common {

rt::Value day_start(const rt::Value& date) { return rt::todatetime(date, rt::Time{0, 0, 0}); }

rt::Value day_end(const rt::Value& date) { return rt::todatetime(date, rt::Time{23, 59, 59}); }

}  // namespace common
