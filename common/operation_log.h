// The operation log of the direct-receipt and issue windows: one row of
// OptLog per bill action — 新增 when a new bill gets its number, 修改 after a
// save, 删除 after a delete — naming the user (sys_user, gs_userid), the time
// of gf_gettime and the text "<kind>编号：<number><kind><action>。", which the
// database joins inside the statement. Each row is committed at once (a save
// may instead insert one into its own write) and the caller goes on whatever
// becomes of it; a row the database refuses is tried once more, its INSERT
// waiting for the write lock as a save does, and one refused again goes into
// the running application's log once, with the bill number and the reason, so
// that a gap in the audit trail is never silent. A window owns one constant
// log of its bill kind.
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
  // Inserts that row into the caller's open write, which commits or rolls it
  // back with the rest; false when the database refuses it.
  bool insert(rt::sql::Transaction& sqlca, LogAction action, const rt::Value& lsh) const;
  // The INSERT of one action, the user, the time and the number bound in that order.
  std::string statement(LogAction action) const;

 private:
  bool insert_and_commit(rt::sql::Transaction& sqlca, LogAction action, const rt::Value& lsh) const;

  const char* bill_kind_;
};

}  // namespace common
