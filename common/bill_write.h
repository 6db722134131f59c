// Writing a bill's lines and telling the user how it went, as the bill save
// and the bill delete both end: the line DataWindow's update, whatever the
// window derives from the lines in the same transaction, and one COMMIT,
// then "存盘成功！", or ROLLBACK and "存盘失败！".
// Holds no state; the caller owns the DataWindow, the guard of the write and
// the dialogs.
#pragma once

#include <functional>

#include "runtime/dw/datawindow.h"
#include "runtime/sql/transaction_guard.h"
#include "runtime/ui/dialogs.h"
#include "runtime/ui/window.h"
#include "runtime/value/value.h"

namespace common {

class BillWrite {
 public:
  // Accepts the pending edit, updates, runs `derived` (the writes that follow
  // from the lines; false when one was refused) and commits: whether all
  // succeeded. A commit the database refuses stores nothing, so it counts as
  // a failure and leaves every change pending; the rows count as stored only
  // after it.
  static bool write(rt::dw::DataWindow& lines, rt::sql::TransactionGuard& guard,
                    const std::function<bool()>& derived = {});
  static void report_saved(rt::ui::Dialogs& dialogs);
  // Logs the reason with the bill, ROLLBACK, then "存盘失败！".
  static void roll_back(rt::ui::Window& window, rt::sql::TransactionGuard& guard, const rt::Value& bill,
                        const std::string& reason);
};

}  // namespace common
