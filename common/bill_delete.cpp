#include "common/bill_delete.h"

#include "common/bill_write.h"
#include "common/message_texts.h"

namespace common {

BillDelete::BillDelete(rt::ui::Window& window, rt::dw::DataWindow& bill_list, rt::dw::DataWindow& lines)
    : window_(window), bill_list_(bill_list), lines_(lines) {}

void BillDelete::run() {
  long bill_row = bill_list_.getselectedrow(0);
  if (bill_row < 1) return;
  before_question(bill_row);
  if (!confirmed()) return;
  remove_lines();
  rt::sql::TransactionGuard guard(sqlca());
  if (BillWrite::write(lines_, guard, [this] { return write_derived(); })) {
    after_commit(bill_row);
    BillWrite::report_saved(window_.dialogs());
  } else {
    BillWrite::roll_back(window_, guard, bill_list_.getitemstring(bill_row, "lsh"), sqlca().sqlerrtext);
  }
}

bool BillDelete::confirmed() const {
  return window_.dialogs().confirm(texts::kTitleSystem, texts::kDeleteQuestion, rt::ui::Icon::question,
                                   rt::ui::Buttons::yesno, 2) == 1;
}

void BillDelete::remove_lines() {
  while (lines_.rowcount() > 0) lines_.deleterow(1);
}

void BillDelete::after_commit(long bill_row) { bill_list_.deleterow(bill_row); }

}  // namespace common
