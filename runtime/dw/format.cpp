/*
 * Turns a value into its display text under a format string. format_value chooses the path: null
 * and general formats first, then number pictures, then date pictures and bracketed keywords, with
 * general_text for the rest. Numbers are converted to Decimal and rendered from the counts
 * NumberPicture::of takes from the picture. Dates become a DateTime that is either written into
 * the bracketed keywords or walked through the picture token by token. A value that does not fit
 * its format falls back to general_text instead of failing.
 */
#include "runtime/dw/format.h"

#include <cctype>
#include <cstdio>

#include "runtime/dw/value_rules.h"

namespace rt::dw {

namespace {

std::string lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// The remainder cuts a year to its last two digits: 2024 gives 24.
std::string two_digits(int n) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "%02d", n % 100);
  return buf;
}

std::string digits(int n, int width) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%0*d", width, n);
  return buf;
}

// Expects bare digits, so render removes the sign first. Counting from the right, 1234567 becomes
// 1,234,567.
std::string group_thousands(const std::string& whole) {
  std::string out;
  int count = 0;
  for (auto it = whole.rbegin(); it != whole.rend(); ++it, ++count) {
    if (count > 0 && count % 3 == 0) out.insert(out.begin(), ',');
    out.insert(out.begin(), *it);
  }
  return out;
}

std::optional<DateTime> moment_of(const Value& v) {
  if (v.type() != Type::Date && v.type() != Type::DateTime) return std::nullopt;
  // The result is used unchecked, so the type test above must admit only types that convert to
  // DateTime; format_value has already dealt with nulls.
  auto dt = convert_to(Type::DateTime, v);
  return dt->as_datetime();
}

// "[shortdate]", "[time]" and "[date]" inside a format, replaced by their texts.
std::string expand_keywords(const DateTime& dt, std::string_view format) {
  std::string out;
  for (size_t i = 0; i < format.size();) {
    // An opening bracket with no closing one is copied as plain text. Text outside brackets is
    // copied too, and an unknown word in brackets is dropped.
    size_t close = format[i] == '[' ? format.find(']', i) : std::string_view::npos;
    if (close == std::string_view::npos) {
      out += format[i++];
      continue;
    }
    std::string word = lower(format.substr(i + 1, close - i - 1));
    if (word == "shortdate" || word == "date")
      out += to_canonical(dt.date);
    else if (word == "time")
      out += render_date_picture(dt, "hh:mm:ss");
    i = close + 1;
  }
  return out;
}

std::string format_number(const Value& v, std::string_view format) {
  std::optional<Value> d = convert_to(Type::Decimal, v);
  if (!d) return general_text(v);
  return NumberPicture::of(format).render(d->as_decimal());
}

std::string format_moment(const Value& v, std::string_view format) {
  auto dt = moment_of(v);
  if (!dt) return general_text(v);
  if (format.find('[') != std::string_view::npos) return expand_keywords(*dt, format);
  return render_date_picture(*dt, format);
}

}  // namespace

bool NumberPicture::is_number_picture(std::string_view picture) {
  return !picture.empty() && picture.find_first_not_of("#0,.") == std::string_view::npos;
}

// For "#,##0.00" this gives 2 places, grouping, 4 integer digits and a minimum of 1.
NumberPicture NumberPicture::of(std::string_view picture) {
  NumberPicture p;
  size_t point = picture.find('.');
  std::string_view whole = picture.substr(0, point);
  if (point != std::string_view::npos) p.places = static_cast<int>(picture.size() - point - 1);
  p.grouped = whole.find(',') != std::string_view::npos;
  for (char c : whole) {
    p.integer_digits += c == '#' || c == '0';
    p.min_integer_digits += c == '0';
  }
  return p;
}

std::string NumberPicture::render(const Decimal& d) const {
  // Rounding comes before the sign test, so -0.004 at two places shows as 0.00 without a minus.
  Decimal r = d.rounded(places);
  bool negative = r < Decimal(0);
  std::string text = (negative ? -r : r).str();
  size_t point = text.find('.');
  std::string whole = text.substr(0, point);
  std::string fraction = point == std::string::npos ? "" : text.substr(point + 1);
  // Fills up decimals the number's text lacks: 1234.5 under "#,##0.00" gives 1,234.50.
  fraction.resize(places, '0');
  // Without a zero before the point, a zero whole part disappears: 0.5 under "#.00" gives .50.
  if (whole == "0" && min_integer_digits == 0) whole.clear();
  while (static_cast<int>(whole.size()) < min_integer_digits) whole.insert(whole.begin(), '0');
  // Grouping follows the padding so that filled zeros are grouped as well: 7 under "0,000" gives
  // 0,007.
  if (grouped) whole = group_thousands(whole);
  std::string out = (negative ? "-" : "") + whole;
  return places > 0 ? out + "." + fraction : out;
}

bool is_date_picture(std::string_view picture) {
  std::string p = lower(picture);
  return p.find("yy") != std::string::npos || p.find("dd") != std::string::npos || p.find("hh") != std::string::npos;
}

std::string render_date_picture(const DateTime& dt, std::string_view picture) {
  // Tokens are matched in the lowered copy, but other characters come from the original picture to
  // keep their case; both have the same length, so one index serves.
  std::string p = lower(picture), out;
  bool after_hour = false;
  for (size_t i = 0; i < p.size();) {
    auto at = [&](std::string_view token) { return p.compare(i, token.size(), token) == 0; };
    // Must be tested before yy, which would otherwise match twice and print 2024 as 2424.
    if (at("yyyy")) {
      out += digits(dt.date.year, 4);
      i += 4;
    } else if (at("yy")) {
      out += two_digits(dt.date.year);
      i += 2;
    } else if (at("mm")) {
      out += two_digits(after_hour ? dt.time.minute : dt.date.month);
      i += 2;
    } else if (at("dd")) {
      out += two_digits(dt.date.day);
      i += 2;
    } else if (at("hh")) {
      out += two_digits(dt.time.hour);
      // Stays set to the end: once an hour has been written, every later mm is the minute, so a
      // month has to stand before the hour.
      after_hour = true;
      i += 2;
    } else if (at("ss")) {
      out += two_digits(dt.time.second);
      i += 2;
    } else
      out += picture[i++];
  }
  return out;
}

bool is_general_format(std::string_view format) {
  std::string f = lower(format);
  return f.empty() || f == "[general]";
}

std::string format_value(const Value& v, std::string_view format) {
  if (v.is_null()) return {};
  std::string f = lower(format);
  if (is_general_format(f)) return general_text(v);
  if (NumberPicture::is_number_picture(format)) return format_number(v, format);
  if (is_date_picture(format) || f.find("[shortdate]") != std::string::npos || f.find("[time]") != std::string::npos) {
    return format_moment(v, format);
  }
  return general_text(v);
}

}  // namespace rt::dw
