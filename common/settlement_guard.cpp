/*
 * Judges one cell edit in a bill list: edits outside the status column pass at once, otherwise the
 * bill's records are counted and the new value is looked up in the refusal list for that case.
 */
#include "common/settlement_guard.h"

#include <algorithm>
#include <string>

#include "common/message_texts.h"

namespace common {
namespace {

bool listed(std::span<const char* const> codes, const std::string& value) {
  return std::any_of(codes.begin(), codes.end(), [&](const char* code) { return value == code; });
}

}  // namespace

bool SettlementGuard::refuses(rt::sql::Transaction& sqlca, rt::ui::Dialogs& dialogs, const rt::Value& current_bill,
                              const rt::EventArgs& change) const {
  if (change.row < 1 || change.dwo != status_column_) return false;
  const char* notice = refusal(has_records(sqlca, current_bill), change.data);
  if (notice == nullptr) return false;
  dialogs.notice(texts::kTitleSystem, notice);
  return true;
}

bool SettlementGuard::has_records(rt::sql::Transaction& sqlca, const rt::Value& bill) const {
  // Starts at 0, so a count that is never delivered reads as no records.
  rt::Value count = rt::Decimal(0);
  sqlca.select_into(count_statement_, {bill}, {&count});
  return !count.is_null() && count.as_decimal() > rt::Decimal(0);
}

const char* SettlementGuard::refusal(bool records, const std::string& value) const {
  // With the default rule, records refuse "0" and take "1", "2" and "3"; no records refuse "1" and
  // "2" and take "0" and "3".
  if (records) return listed(rule_.refused_with_records, value) ? kHasRecords : nullptr;
  return listed(rule_.refused_without_records, value) ? kHasNoRecords : nullptr;
}

}  // namespace common
