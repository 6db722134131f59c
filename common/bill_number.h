// Bill numbers: ten decimal digits, zero-padded, the next one being the
// highest number stored in the bill's table plus one ("0000000001" first).
// The saving window owns the number it gets and the transaction it passes.
//
// Two saves on two connections must never get one number. Numbering
// therefore takes the write lock of the saving transaction before it reads
// the highest number, so a second save cannot read it until the first has
// written its lines and committed. A save that commits something of its own
// between numbering and writing its lines (the operation-log row of a new
// bill) gives the lock up; it calls confirm_unused() just before the lines
// are written, which checks the number under the new lock and numbers again
// when another save has stored it meanwhile.
//
// Every call answers nullopt to refuse the save: the highest number could not
// be read, is not ten digits, or is the last one. The caller then rolls back.
#pragma once

#include <optional>
#include <string>

#include "runtime/sql/transaction.h"
#include "runtime/value/value.h"

namespace common {

// A table numbered by one sequence, and the statement its saving window
// reads the highest number with (the windows' texts differ); each window
// keeps its own.
struct BillSequence {
  const char* table;
  const char* max_statement;
};

class BillNumber {
 public:
  static constexpr long kDigits = 10;
  static constexpr const char* kFirst = "0000000001";
  static constexpr const char* kLast = "9999999999";

  // The number after `highest`; null or "" gives the first number.
  static std::optional<std::string> next_after(const rt::Value& highest);

  // Takes the write lock, reads the highest number and gives the next one.
  static std::optional<std::string> take(rt::sql::Transaction& sqlca, const BillSequence& sequence);

  // Under the write lock: `number` itself while no line of the table holds
  // it, otherwise the next number read under this lock.
  static std::optional<std::string> confirm_unused(rt::sql::Transaction& sqlca, const BillSequence& sequence,
                                                   const std::string& number);

  // The count of the lines that already carry a number, bound to :lsh.
  static std::string unused_statement(const BillSequence& sequence);

  // Ten decimal digits and nothing else.
  static bool well_formed(const std::string& number);
};

}  // namespace common
