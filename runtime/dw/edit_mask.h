// The edit mask of a column: what a typed text must look like to be taken.
// A date mask ("yyyy-mm-dd") takes the date it spells (a datetime column gets
// its midnight); a number mask ("########0.00", "###,###,##0.00") takes a
// number with no more integer digits and decimals than the mask holds, commas
// allowed where it groups. A blank entry is null.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "runtime/value/value.h"

namespace rt::dw {

class EditMask {
 public:
  explicit EditMask(std::string mask) : mask_(std::move(mask)) {}

  // The value of column type `t` that `text` stands for; nullopt when the text
  // does not fit the mask.
  std::optional<Value> parse(std::string_view text, Type t, int places) const;
  // The text the edit shows for a value.
  std::string text(const Value& v) const;

 private:
  std::optional<Value> parse_date(std::string_view text, Type t) const;
  std::optional<Value> parse_number(std::string_view text, Type t, int places) const;
  std::string mask_;
};

}  // namespace rt::dw
