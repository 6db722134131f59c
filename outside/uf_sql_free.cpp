#include "outside/uf_sql_free.h"

namespace outside {

namespace {

std::optional<SqlFreeCall>& last_call() {
  static std::optional<SqlFreeCall> call;
  return call;
}

}  // namespace

long uf_sql_free(rt::dw::DataWindow& dw, const std::string& column, const std::string& condition) {
  last_call() = SqlFreeCall{column, condition};
  return dw.set_child_filter(column, condition);
}

std::optional<SqlFreeCall> last_uf_sql_free() { return last_call(); }

void clear_last_uf_sql_free() { last_call().reset(); }

}  // namespace outside
