// Display formats of columns and computed fields: "[general]", the date and
// time keywords ("[shortdate] [time]"), date pictures ("yyyy-mm-dd") and
// number pictures ("###,###,##0.00": grouping when a comma appears, as many
// decimals as digits after the point, at least as many integer digits as
// zeros before it). A null shows as "". The short date of this runtime is
// "YYYY-MM-DD" and the time "HH:MM:SS".
#pragma once

#include <string>
#include <string_view>

#include "runtime/value/value.h"

namespace rt::dw {

std::string format_value(const Value& v, std::string_view format);
// "[general]" in any case, or no format at all.
bool is_general_format(std::string_view format);

// A number picture's digits: places after the point, whether it groups
// thousands, how many integer digits it can hold. Shared with the edit masks.
struct NumberPicture {
  int places = 0;
  bool grouped = false;
  int integer_digits = 0;
  int min_integer_digits = 0;
  static bool is_number_picture(std::string_view picture);
  static NumberPicture of(std::string_view picture);
  std::string render(const Decimal& d) const;
};

// Renders a date picture made of yyyy, yy, mm, dd, hh, mm (after hh: minutes), ss.
std::string render_date_picture(const DateTime& dt, std::string_view picture);
bool is_date_picture(std::string_view picture);

}  // namespace rt::dw
