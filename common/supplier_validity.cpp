/*
 * Binds the code to the caller's count statement and turns the one number read into a yes or no.
 */
#include "common/supplier_validity.h"

namespace common {

bool SupplierValidity::is_valid(rt::sql::Transaction& sqlca, const rt::Value& code, const char* statement) {
  rt::Value count = rt::Value::null(rt::Type::Long);
  if (sqlca.select_into(statement, {code}, {&count}) != 0 || count.is_null()) return false;
  return count.as_long() == 1;
}

}  // namespace common
