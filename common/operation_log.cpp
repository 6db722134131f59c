/*
 * Builds the log INSERT from the bill kind and the action word and binds the user, the time and
 * the bill number to it. The row goes either into a write the caller already holds open or through
 * a guard that commits it at once. The committing path tries at most twice and then turns the last
 * refusal into one application log entry.
 */
#include "common/operation_log.h"

#include "outside/app_globals.h"
#include "outside/gf_gettime.h"
#include "runtime/sql/transaction_guard.h"

namespace common {
namespace {

const char* word(LogAction action) {
  switch (action) {
    case LogAction::added:
      return "新增";
    case LogAction::changed:
      return "修改";
    case LogAction::deleted:
      return "删除";
  }
  return "";
}

}  // namespace

std::string OperationLog::statement(LogAction action) const {
  std::string kind = bill_kind_;
  return "INSERT INTO OptLog ( actname , logid , begtime , nr ) VALUES ( :sys_user , :gs_userid , :begtime , '" + kind +
         "编号：' + :lsh + '" + kind + word(action) + "。' )";
}

void OperationLog::write(rt::sql::Transaction& sqlca, LogAction action, const rt::Value& lsh) const {
  // The row's own entry below names the bill and the reason; the refused INSERTs need none of their own.
  rt::sql::Transaction::CallerReports reported(sqlca);
  std::string reason;
  for (int attempt = 0; attempt < 2; ++attempt) {
    if (insert_and_commit(sqlca, action, lsh)) return;
    // Overwritten by each refusal, so the entry below carries the text of the second one.
    reason = sqlca.sqlerrtext;
  }
  outside::application().log("单据 " + rt::totext(lsh).debug() + " 的操作日志（" + bill_kind_ + word(action) +
                             "）未能写入：" + reason);
}

bool OperationLog::insert(rt::sql::Transaction& sqlca, LogAction action, const rt::Value& lsh) const {
  // Read on each call, so a second attempt carries its own time.
  rt::Value begtime = outside::gf_gettime();
  return sqlca.execute(statement(action), {outside::sys_user, outside::gs_userid, begtime, lsh}) == 0;
}

bool OperationLog::insert_and_commit(rt::sql::Transaction& sqlca, LogAction action, const rt::Value& lsh) const {
  rt::sql::TransactionGuard guard(sqlca);
  // A refused INSERT stops here: the commit is not reached, and the guard ends without one.
  return insert(sqlca, action, lsh) && guard.commit() == 0;
}

}  // namespace common
