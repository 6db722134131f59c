/*
 * Turns typed text into a column value and a value back into edit text, choosing by the mask
 * between a date picture, a number picture and plain conversion. Both directions test for a date
 * picture first, so a mask is read the same way when parsing and when showing. Blank input becomes
 * a typed null, whereas text that breaks the mask gives nullopt, and callers must keep these two
 * results apart.
 */
#include "runtime/dw/edit_mask.h"

#include <cctype>

#include "runtime/dw/format.h"
#include "runtime/dw/value_rules.h"

namespace rt::dw {

namespace {

// Separators count as blank so that an untouched date entry such as "    -  -  " reads as empty.
bool blank(std::string_view text, std::string_view separators) {
  for (char c : text) {
    if (c != ' ' && separators.find(c) == std::string_view::npos) return false;
  }
  return true;
}

// Reads `count` digits at `pos` of `text`; -1 when they are not all digits.
int read_digits(std::string_view text, size_t pos, size_t count) {
  if (pos + count > text.size()) return -1;
  int n = 0;
  for (size_t i = pos; i < pos + count; ++i) {
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) return -1;
    n = n * 10 + (text[i] - '0');
  }
  return n;
}

struct DateFields {
  int year = -1, month = -1, day = -1;
};

// Matches `text` against a y/m/d picture; false when a digit or separator is off.
bool match_date(std::string_view picture, std::string_view text, DateFields& f) {
  // `p` walks the picture in runs of one letter and `t` follows in the text. With "yyyy-mm-dd",
  // "2024-03-05" is read in steps of 4, 1, 2, 1 and 2, while "2024-3-5" fails because "3-" is not
  // two digits.
  size_t t = 0;
  for (size_t p = 0; p < picture.size();) {
    char c = static_cast<char>(std::tolower(static_cast<unsigned char>(picture[p])));
    size_t run = 1;
    while (p + run < picture.size() && std::tolower(static_cast<unsigned char>(picture[p + run])) == c) ++run;
    int* field = c == 'y' ? &f.year : c == 'm' ? &f.month : c == 'd' ? &f.day : nullptr;
    if (field) {
      *field = read_digits(text, t, run);
      if (*field < 0) return false;
      // A two-digit year is placed in this century: 24 becomes 2024.
      if (c == 'y' && run == 2) *field += 2000;
    } else if (text.substr(t, run) != picture.substr(p, run)) {
      return false;
    }
    p += run;
    t += run;
  }
  // Text left over after the picture is used up is a mismatch.
  return t == text.size();
}

}  // namespace

std::optional<Value> EditMask::parse(std::string_view text, Type t, int places) const {
  if (is_date_picture(mask_)) return parse_date(text, t);
  if (NumberPicture::is_number_picture(mask_)) return parse_number(text, t, places);
  return parse_as(t, text, places);
}

std::optional<Value> EditMask::parse_date(std::string_view text, Type t) const {
  if (blank(text, "-/:.")) return Value::null(t);
  DateFields f;
  if (!match_date(mask_, text, f)) return parse_as(t, text);  // a full canonical text is taken too
  Date d{f.year, f.month, f.day};
  if (!d.valid()) return std::nullopt;
  return convert_to(t, Value(d));
}

std::optional<Value> EditMask::parse_number(std::string_view text, Type t, int places) const {
  NumberPicture picture = NumberPicture::of(mask_);
  std::string plain;
  // Commas are dropped only when the picture groups; otherwise they stay in and are left for the
  // number parser to judge.
  for (char c : text) {
    if (c != ',' || !picture.grouped) plain += c;
  }
  auto d = Decimal::parse(plain);
  if (!d && blank(plain, "")) return Value::null(t);
  if (!d) return std::nullopt;
  // The limits apply to the number without its sign, so the minus of -123.45 does not count as a
  // digit: the integer part measured below is "123".
  Decimal magnitude = *d < Decimal(0) ? -*d : *d;
  if (magnitude.normalized().scale() > picture.places) return std::nullopt;
  std::string whole = magnitude.str().substr(0, magnitude.str().find('.'));
  // A lone zero is exempt, so 0.5 passes even if the picture holds no integer digits.
  if (whole != "0" && static_cast<int>(whole.size()) > picture.integer_digits) return std::nullopt;
  return convert_to(t, Value(*d), places);
}

std::string EditMask::text(const Value& v) const {
  if (v.is_null()) return {};
  if (is_date_picture(mask_)) return format_value(v, mask_);
  if (NumberPicture::is_number_picture(mask_)) {
    // A value that does not convert to a number is shown as general text below instead of failing.
    auto d = convert_to(Type::Decimal, v);
    if (d) return NumberPicture::of(mask_).render(d->as_decimal());
  }
  return general_text(v);
}

}  // namespace rt::dw
