/*
 * Derives the next bill number from the highest stored one, with the arithmetic in next_after()
 * kept apart from the database reads. take() and confirm_unused() lock before they read, and the
 * latter turns to take() when the number is already used. Failures travel up as nullopt.
 */
#include "common/bill_number.h"

#include <algorithm>

namespace common {
namespace {

bool locked(rt::sql::Transaction& sqlca) { return sqlca.lock_for_write() == 0; }

// Lines of `table` that already carry `number`; nullopt when the count fails.
std::optional<long long> lines_with(rt::sql::Transaction& sqlca, const BillSequence& sequence,
                                    const std::string& number) {
  rt::Value count = rt::Value::null(rt::Type::Long);
  // A null count is treated as a failure, so an unknown result cannot pass for zero and confirm a
  // number.
  if (sqlca.select_into(BillNumber::unused_statement(sequence), {number}, {&count}) != 0 || count.is_null()) {
    return std::nullopt;
  }
  return count.as_long();
}

}  // namespace

bool BillNumber::well_formed(const std::string& number) {
  // The length test also rejects empty text, which all_of alone would accept.
  return number.size() == static_cast<size_t>(kDigits) &&
         std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::optional<std::string> BillNumber::next_after(const rt::Value& highest) {
  if (rt::is_missing_text(highest)) return kFirst;
  const std::string& stored = highest.as_string();
  // Past the last number the rule would wrap to ten zeros; refuse instead.
  if (!well_formed(stored) || stored == kLast) return std::nullopt;
  rt::Value next = rt::todecimal(highest) + rt::Value(1);
  // Nine zeros suffice because the sum has at least one digit: "0000000099" becomes 100, then
  // "000000000100", whose last ten characters are "0000000100".
  return rt::righttext(rt::Value("000000000") + rt::totext(next), kDigits).as_string();
}

std::optional<std::string> BillNumber::take(rt::sql::Transaction& sqlca, const BillSequence& sequence) {
  if (!locked(sqlca)) return std::nullopt;
  rt::Value highest = rt::Value::null(rt::Type::String);
  if (sqlca.select_into(sequence.max_statement, {}, {&highest}) != 0) return std::nullopt;
  return next_after(highest);
}

std::optional<std::string> BillNumber::confirm_unused(rt::sql::Transaction& sqlca, const BillSequence& sequence,
                                                      const std::string& number) {
  if (!locked(sqlca)) return std::nullopt;
  std::optional<long long> used = lines_with(sqlca, sequence, number);
  if (!used) return std::nullopt;
  return *used == 0 ? std::optional<std::string>(number) : take(sqlca, sequence);
}

// A host variable cannot stand for a table name, so that is joined into the text.
std::string BillNumber::unused_statement(const BillSequence& sequence) {
  return std::string("select count ( *) from ") + sequence.table + " where lsh =:lsh";
}

}  // namespace common
