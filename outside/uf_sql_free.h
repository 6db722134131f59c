// Drop-down narrowing: the drop-down list of a column then offers only the
// rows of its child DataWindow for which the condition holds. Each call
// carries the whole condition and replaces the one before; a condition that
// every row meets offers every row again.
#pragma once

#include <string>

#include "runtime/dw/datawindow.h"

namespace outside {

// The child filter's result (1); CallFailed when the column has no drop-down child.
long uf_sql_free(rt::dw::DataWindow& dw, const std::string& column, const std::string& condition);

}  // namespace outside
