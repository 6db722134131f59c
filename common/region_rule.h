// The region rule of the direct-receipt and issue bill searches: the region
// pattern a user's search passes, which its bill list compares with the
// region of each bill's registrar. The privileged user code and the head
// office "总公司" see every region ("%"); anyone else searches with the region
// of the user's employee row, read by the window's own statement (bound to
// the user code): null when that region is null, "" when no row carries the
// code or the read fails. Reads only.
#pragma once

#include "runtime/sql/transaction.h"
#include "runtime/value/value.h"

namespace common {

inline constexpr const char* kHeadOffice = "总公司";

rt::Value region_pattern(rt::sql::Transaction& sqlca, const rt::Value& gs_userid, const char* region_statement);

}  // namespace common
