#include "common/bill_save.h"

#include "common/bill_write.h"

namespace common {

BillSave::BillSave(BillWindow& window, const BillSequence& sequence)
    : window_(window), guard_(window.sqlca()), sequence_(sequence) {}

std::optional<long> BillSave::run() {
  header_list().accepttext();
  lines().accepttext();
  if (!capture_header() || !check() || lines().rowcount() < 1) return result_;
  if (!prune()) return result_;
  if (is_new() && !give_number()) return fail();
  copy_header_into_lines();
  if (!write()) return fail();
  succeed();
  return result_;
}

bool BillSave::prune() {
  // The line that moves up into a removed line's place is tested next.
  for (long line = 1; line <= lines().rowcount(); ++line) {
    if (receives_nothing(line)) lines().deleterow(line--);
  }
  lines().accepttext();
  if (lines().rowcount() > 0) return true;
  lines().insertrow(0);
  return false;
}

// Every number the bill is given is followed by after_numbering(), also one
// given again because another save stored the first meanwhile, so that what
// that step records (the 新增 row of the log) names the number the lines get.
// Another save storing each number first would renumber this one for ever;
// after a few numbers it gives up.
bool BillSave::give_number() {
  std::optional<std::string> number = BillNumber::take(sqlca(), sequence_);
  for (int tries = 0; number && tries < kNumberingTries; ++tries) {
    set_number(*number);
    if (!after_numbering(tries > 0)) return false;
    std::optional<std::string> confirmed = BillNumber::confirm_unused(sqlca(), sequence_, *number);
    if (confirmed == number) return true;
    number = confirmed;
  }
  if (number) failure_ = "单号已连续 " + std::to_string(kNumberingTries) + " 次被其他存盘占用";
  return false;
}

void BillSave::copy_header_into_lines() {
  for (long line = 1; line <= lines().rowcount(); ++line) copy_header(line);
}

bool BillSave::write() {
  before_update();
  return BillWrite::write(lines(), guard_, [this] { return write_derived(); });
}

void BillSave::succeed() {
  refresh();
  after_commit();
  BillWrite::report_saved(window_.dialogs());
}

std::optional<long> BillSave::fail() {
  BillWrite::roll_back(window_, guard_, current_bill(), failure_.empty() ? sqlca().sqlerrtext : failure_);
  return result_;
}

}  // namespace common
