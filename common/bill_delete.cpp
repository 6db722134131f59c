/*
 * Removes the highlighted bill's lines in the DataWindow first, then lets BillWrite::write() store
 * that together with the derived writes under one guard.
 */
#include "common/bill_delete.h"

#include "common/bill_write.h"
#include "common/message_texts.h"

namespace common {

void BillDelete::run() {
  long bill_row = bill_list().getselectedrow(0);
  if (bill_row < 1) return;
  before_question(bill_row);
  if (!confirmed()) return;
  remove_lines();
  rt::sql::TransactionGuard guard(sqlca());
  if (BillWrite::write(lines(), guard, [this] { return write_derived(); })) {
    after_commit(bill_row);
    BillWrite::report_saved(window_.dialogs());
  } else {
    // after_commit() has not run on this path, so the bill's list row still supplies its number.
    BillWrite::roll_back(window_, guard, bill_list().getitemstring(bill_row, "lsh"), sqlca().sqlerrtext);
  }
}

bool BillDelete::confirmed() const {
  return window_.dialogs().confirm(texts::kTitleSystem, texts::kDeleteQuestion, rt::ui::Icon::question,
                                   rt::ui::Buttons::yesno, 2) == 1;
}

// Row 1 is deleted each time because the remaining rows move up.
void BillDelete::remove_lines() {
  while (lines().rowcount() > 0) lines().deleterow(1);
}

void BillDelete::after_commit(long bill_row) { bill_list().deleterow(bill_row); }

}  // namespace common
