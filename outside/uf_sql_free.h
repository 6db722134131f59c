// Drop-down narrowing: the drop-down list of a column then offers only the
// rows of its child DataWindow for which the condition holds. Each call
// carries the whole condition and replaces the one before; a condition that
// every row meets offers every row again.
#pragma once

#include <optional>
#include <string>

#include "runtime/dw/datawindow.h"

namespace outside {

// 1; -1 for a condition the list cannot evaluate; CallFailed when the column
// has no drop-down list.
long uf_sql_free(rt::dw::DataWindow& dw, const std::string& column, const std::string& condition);

// The column and condition of the last call, exactly as the caller passed
// them, so that tests and transcripts can show what the module asked for.
struct SqlFreeCall {
  std::string column, condition;
};
std::optional<SqlFreeCall> last_uf_sql_free();
void clear_last_uf_sql_free();

}  // namespace outside
