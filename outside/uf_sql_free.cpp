/*
 * Passes the condition to the DataWindow and returns its result code unchanged.
 */
#include "outside/uf_sql_free.h"

namespace outside {

long uf_sql_free(rt::dw::DataWindow& dw, const std::string& column, const std::string& condition) {
  return dw.set_child_filter(column, condition);
}

}  // namespace outside
