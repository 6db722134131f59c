// Drop-down narrowing: the drop-down list of a column then offers only the
// rows of its child DataWindow for which the condition holds. Each call
// carries the whole condition and replaces the one before; a condition that
// every row meets offers every row again. The condition in force stays with
// the list (DataWindow::child_filter).
#pragma once

#include <string>

#include "runtime/dw/datawindow.h"

namespace outside {

// 1; -1 for a condition the list cannot evaluate; CallFailed when the column
// has no drop-down list.
long uf_sql_free(rt::dw::DataWindow& dw, const std::string& column, const std::string& condition);

}  // namespace outside
