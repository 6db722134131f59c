#include "common/bill_write.h"

#include "common/message_texts.h"
#include "runtime/ui/application.h"

namespace common {

// The rows stay pending until the COMMIT went through: after a refused one
// the ROLLBACK undoes the update, and the next save must send it all again.
bool BillWrite::write(rt::dw::DataWindow& lines, rt::sql::TransactionGuard& guard,
                      const std::function<bool()>& derived) {
  lines.accepttext();
  if (lines.update(true, false) != 1) return false;
  if (derived && !derived()) return false;
  if (guard.commit() != 0) return false;
  lines.resetupdate();
  return true;
}

void BillWrite::report_saved(rt::ui::Dialogs& dialogs) { dialogs.notice(texts::kTitleInformation, texts::kSaved); }

void BillWrite::roll_back(rt::ui::Window& window, rt::sql::TransactionGuard& guard, const rt::Value& bill,
                          const std::string& reason) {
  window.app().log("单据 " + rt::totext(bill).debug() + " 未能存盘：" + reason);
  guard.rollback();
  window.dialogs().notice(texts::kTitleError, texts::kSaveFailed, rt::ui::Icon::stopsign);
}

}  // namespace common
