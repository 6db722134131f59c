// The operation log of the direct-receipt and issue windows: one row of
// OptLog per bill action — 新增 when a new bill gets its number, 修改 after a
// save, 删除 after a delete — naming the user (sys_user, gs_userid), the time
// of gf_gettime and the text "<kind>编号：<number><kind><action>。", which the
// database joins inside the statement. Each row is committed at once and its
// outcome is not tested: a refused row leaves no trace and the caller goes
// on. A window owns one constant log of its bill kind.
#pragma once

#include <string>

#include "runtime/sql/transaction.h"
#include "runtime/value/value.h"

namespace common {

enum class LogAction { added, changed, deleted };

class OperationLog {
 public:
  // The bill kind: "材料入库单", "材料出库单".
  explicit constexpr OperationLog(const char* bill_kind) : bill_kind_(bill_kind) {}

  // Writes and commits the row of `action` on bill `lsh`.
  void write(rt::sql::Transaction& sqlca, LogAction action, const rt::Value& lsh) const;
  // The INSERT of one action, the user, the time and the number bound in that order.
  std::string statement(LogAction action) const;

 private:
  const char* bill_kind_;
};

}  // namespace common
