// The settlement guard of the bill lists: a new value of a bill's settlement
// status is taken only when it agrees with the bill's settlement records
// (rows of yfk_gys with lb '0' and the bill's number). A bill with records
// cannot go back to 未结算; a bill without records can only be 未结算 or
// 已取消. The records counted are those of the window's current bill, which
// the window passes, whichever row of its list is being edited. Each bill
// window owns a guard constant with its own count statement (the windows
// word it differently) and the rule of its status codes; the guard keeps no
// state and only reads the database.
#pragma once

#include <span>
#include <string>

#include "common/status_code_set.h"
#include "runtime/events.h"
#include "runtime/sql/transaction.h"
#include "runtime/ui/dialogs.h"
#include "runtime/value/value.h"

namespace common {

// Which status codes are refused, with and without settlement records.
struct SettlementRule {
  std::span<const char* const> refused_with_records;
  std::span<const char* const> refused_without_records;
};

namespace settlement_rules {
inline constexpr const char* kWithRecords[] = {settlement_status::kNotSettled};
inline constexpr const char* kWithoutRecords[] = {settlement_status::kBeingSettled, settlement_status::kSettled};
// Receipts, issues and dispatch slips alike.
inline constexpr SettlementRule bills{kWithRecords, kWithoutRecords};
}  // namespace settlement_rules

class SettlementGuard {
 public:
  static constexpr const char* kHasRecords = "此单已有结算记录,不能为未结算状态";
  static constexpr const char* kHasNoRecords = "此单没有结算记录,只能为未结算或已取消状态";

  // `count_statement` counts the records of the bill bound to :lsh.
  constexpr SettlementGuard(const char* count_statement, SettlementRule rule = settlement_rules::bills,
                            const char* status_column = "zt")
      : count_statement_(count_statement), rule_(rule), status_column_(status_column) {}

  // Whether the change of a bill list's cell is refused: only a change of the
  // status column on a row is judged, against the records of `current_bill`.
  // A refusal is shown as a notice before the answer. A count that fails to
  // run counts no records.
  bool refuses(rt::sql::Transaction& sqlca, rt::ui::Dialogs& dialogs, const rt::Value& current_bill,
               const rt::EventArgs& change) const;

  bool has_records(rt::sql::Transaction& sqlca, const rt::Value& bill) const;
  const char* count_statement() const { return count_statement_; }

 private:
  // The notice of a refused value, or null when the value is taken.
  const char* refusal(bool records, const std::string& value) const;

  const char* count_statement_;
  SettlementRule rule_;
  const char* status_column_;
};

}  // namespace common
