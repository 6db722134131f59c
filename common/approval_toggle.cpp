#include "common/approval_toggle.h"

#include <string>
#include <vector>

#include "common/message_texts.h"
#include "runtime/sql/transaction_guard.h"
#include "runtime/ui/dialogs.h"

namespace common {
namespace {

// What one direction writes and says.
struct Direction {
  const char* statement;
  const char* done;
  const char* failed;
  const char* next_caption;
};

// The statement's host variables in the order they are bound.
std::vector<rt::Value> binds(const char* statement, const rt::Value& shsj, const rt::Value& gs_userid,
                             const rt::Value& htbh) {
  std::vector<rt::Value> values;
  for (const std::string& name : rt::sql::host_variable_names(statement)) {
    values.push_back(name == "shsj" ? shsj : name == "gs_userid" ? gs_userid : htbh);
  }
  return values;
}

// "审核" approves; any other caption, an empty one included, withdraws.
Direction direction_of(const std::string& caption, const ApprovalStatements& statements) {
  if (caption == texts::kApprove) {
    return {statements.approve, texts::kApproved, texts::kApproveFailed, texts::kWithdraw};
  }
  return {statements.withdraw, texts::kWithdrawn, texts::kWithdrawFailed, texts::kApprove};
}

}  // namespace

void ApprovalToggle::run(const rt::Value& shsj, const rt::Value& gs_userid) {
  long row = bill_list_.getselectedrow(0);
  if (row < 1) {
    window_.dialogs().notice(texts::kTitleSystem, texts::kSelectBillToApprove);
    return;
  }
  rt::Value htbh = bill_list_.getitemstring(row, "lsh");
  const Direction d = direction_of(toggle_.text, statements_);
  if (!write(d.statement, shsj, gs_userid, htbh)) {
    window_.dialogs().notice(texts::kTitleError, d.failed, rt::ui::Icon::stopsign);
    return;
  }
  window_.dialogs().notice(texts::kTitleSystem, d.done);
  toggle_.text = d.next_caption;
  window_.raise(search_, rt::Event::clicked);
}

bool ApprovalToggle::write(const char* statement, const rt::Value& shsj, const rt::Value& gs_userid,
                           const rt::Value& htbh) {
  rt::sql::Transaction& sqlca = window_.sqlca();
  rt::sql::TransactionGuard guard(sqlca);
  long long rows = 0;
  // A bill whose lines are gone (another desk deleted it) is not approved
  // either. The guard rolls back what was not committed as this returns,
  // before the caller's notice.
  return sqlca.write(statement, binds(statement, shsj, gs_userid, htbh), &rows) == 0 && rows > 0 && guard.commit() == 0;
}

}  // namespace common
