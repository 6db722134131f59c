// Supplier validity: a supplier code is valid when exactly one row of
// `supplier` carries it; no row and several rows are refused alike. The two
// receipt windows count with statements of their own wording, so the caller
// names its statement (bound to :gys). Reads only, through the caller's
// transaction.
#pragma once

#include "runtime/sql/transaction.h"
#include "runtime/value/value.h"

namespace common {

class SupplierValidity {
 public:
  // A count that fails to run refuses the code too.
  static bool is_valid(rt::sql::Transaction& sqlca, const rt::Value& code, const char* statement);
};

}  // namespace common
