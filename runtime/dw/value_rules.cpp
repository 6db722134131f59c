/*
 * Converts, checks, compares and prints Values, keeping nothing between calls. convert_to() picks
 * a converter by the target type; an empty optional means the value has no form in that type,
 * while a null Value is a success. Numbers, booleans and numeric texts meet in decimal_of(), dates
 * and date texts in to_datetime(). compare_values() settles nulls first, then takes the same-type
 * path or looks for a common type.
 */
#include "runtime/dw/value_rules.h"

#include <cstdint>
#include <limits>
#include <string>

namespace rt::dw {

namespace {

// Cuts spaces and tabs, no other white space. The result points into the caller's text and is good
// only while that lives.
std::string_view trimmed(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

std::optional<Value> to_whole(Type t, const Decimal& d) {
  // A fraction is refused, not rounded: 12.5 gives nothing.
  if (!d.is_whole()) return std::nullopt;
  if (t == Type::Integer) return Value(static_cast<int>(d.to_long()));
  return Value(static_cast<long long>(d.to_long()));
}

std::optional<Decimal> decimal_of(const Value& v) {
  if (is_number(v)) return v.as_decimal();
  if (v.type() == Type::Boolean) return Decimal(v.as_bool() ? 1 : 0);
  if (v.type() == Type::String) return Decimal::parse(v.as_string());
  return std::nullopt;
}

// `places` matters for decimals alone; below zero it means the scale is kept as it is.
std::optional<Value> to_number(Type t, const Value& v, int places) {
  // The common case of a value read or set in its column's own type.
  if (v.type() == t && (t != Type::Decimal || places < 0)) return v;
  auto d = decimal_of(v);
  if (!d) return std::nullopt;
  if (t != Type::Decimal) return to_whole(t, *d);
  return Value(places >= 0 ? d->rounded(places) : *d);
}

std::optional<Value> to_datetime(const Value& v) {
  switch (v.type()) {
    case Type::DateTime:
      return v;
    case Type::Date:
      return Value(DateTime{v.as_date(), Time{}});
    case Type::String: {
      auto dt = parse_datetime(trimmed(v.as_string()));
      if (dt) return Value(*dt);
      return std::nullopt;
    }
    default:
      return std::nullopt;
  }
}

std::optional<Value> to_date(const Value& v) {
  auto dt = to_datetime(v);
  if (dt) return Value(dt->as_datetime().date);
  return std::nullopt;
}

std::optional<Value> to_time(const Value& v) {
  if (v.type() == Type::Time) return v;
  if (v.type() == Type::DateTime) return Value(v.as_datetime().time);
  if (v.type() != Type::String) return std::nullopt;
  auto t = parse_time(trimmed(v.as_string()));
  if (t) return Value(*t);
  return std::nullopt;
}

std::optional<Value> to_boolean(const Value& v) {
  if (v.type() == Type::Boolean) return v;
  if (v.type() == Type::String) {
    // Texts must match exactly, in lower case: "True" and "2" are refused, though the number 2 is
    // true by the rule below.
    std::string_view s = trimmed(v.as_string());
    if (s == "true" || s == "yes" || s == "1") return Value(true);
    if (s == "false" || s == "no" || s == "0") return Value(false);
    return std::nullopt;
  }
  auto d = decimal_of(v);
  if (d) return Value(*d != Decimal(0));
  return std::nullopt;
}

// Displays show whole seconds; the stored value keeps its fraction.
std::string whole_seconds_text(DateTime dt) {
  // Changes its own copy. The fraction is cut, not rounded, so 59.9 seconds show as 59.
  dt.time.microsecond = 0;
  return to_canonical(dt);
}

int sign(std::strong_ordering o) { return o < 0 ? -1 : (o > 0 ? 1 : 0); }

bool is_datelike(const Value& v) { return v.type() == Type::Date || v.type() == Type::DateTime; }

// Mantissas brought to one scale compare as integers, without the divisions
// of the general comparison; those within 2^64 cannot overflow on the way.
int compare_decimals(const Decimal& a, const Decimal& b) {
  __int128 x = a.mantissa(), y = b.mantissa();
  constexpr __int128 kSafe = static_cast<__int128>(1) << 64;
  bool small = x < kSafe && x > -kSafe && y < kSafe && y > -kSafe;
  // Equal scales need no multiplying, so they go on to the integer comparison whatever their size.
  if (a.scale() != b.scale() && !small) return sign(a <=> b);
  // 1.5 against 1.25 is 15 at scale 1 and 125 at scale 2: x becomes 150, y stays 125, and the
  // answer is 1.
  for (int s = a.scale(); s < b.scale(); ++s) x *= 10;
  for (int s = b.scale(); s < a.scale(); ++s) y *= 10;
  return x < y ? -1 : (x > y ? 1 : 0);
}

// Values of one type, the common case of a sort, compare without conversions.
int compare_same_type(const Value& a, const Value& b) {
  switch (a.type()) {
    case Type::String: {
      // Goes by bytes, not by a language's alphabet: "Z" comes before "a".
      int c = a.as_string().compare(b.as_string());
      return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
    case Type::Decimal:
      return compare_decimals(a.as_decimal(), b.as_decimal());
    case Type::Integer:
    case Type::Long:
      return sign(a.as_long() <=> b.as_long());
    case Type::DateTime:
      return sign(a.as_datetime() <=> b.as_datetime());
    case Type::Date:
      return sign(a.as_date() <=> b.as_date());
    case Type::Time:
      return sign(a.as_time() <=> b.as_time());
    case Type::Boolean:
      return int(a.as_bool()) - int(b.as_bool());
  }
  return 0;
}

}  // namespace

bool is_number(const Value& v) {
  return v.type() == Type::Integer || v.type() == Type::Long || v.type() == Type::Decimal;
}

std::optional<Value> convert_to(Type t, const Value& v, int places) {
  // Null exists in every type, so it is settled before the converters, which read the value.
  if (v.is_null()) return Value::null(t);
  switch (t) {
    case Type::String:
      return v.type() == Type::String ? v : totext(v);
    case Type::Integer:
    case Type::Long:
    case Type::Decimal:
      return to_number(t, v, places);
    case Type::Date:
      return to_date(v);
    case Type::DateTime:
      return to_datetime(v);
    case Type::Time:
      return to_time(v);
    case Type::Boolean:
      return to_boolean(v);
  }
  return std::nullopt;
}

namespace {

// The digits of a decimal from the first non-zero one on and its places,
// trailing zeros of a fraction left out. A mantissa within 64 bits, as
// nearly every one is, is taken apart without 128-bit division.
struct Extent {
  int digits = 0;
  int places = 0;
};

template <typename Magnitude>
Extent extent_of(Magnitude m, int places) {
  // Zeros are dropped from the fraction only: 1.200 is 1200 with 3 places and ends as 2 digits and
  // 1 place, while a whole 1200 keeps its 4 digits.
  for (; places > 0 && m % 10 == 0; m /= 10) --places;
  Extent e{.digits = 0, .places = places};
  for (; m != 0; m /= 10) ++e.digits;
  return e;
}

Extent extent_of(const Decimal& d) {
  using u128 = unsigned __int128;
  // Negated as unsigned, since the lowest 128-bit value has no positive counterpart in the signed
  // type.
  u128 m = d.mantissa() < 0 ? -static_cast<u128>(d.mantissa()) : static_cast<u128>(d.mantissa());
  if (m <= std::numeric_limits<uint64_t>::max()) return extent_of(static_cast<uint64_t>(m), d.scale());
  return extent_of(m, d.scale());
}

}  // namespace

// A negative `places` or a `width` of zero or less sets no limit. Types other than decimal and
// text always fit.
bool fits_column(const Value& v, int places, int width) {
  if (v.is_null()) return true;
  if (v.type() == Type::Decimal) {
    Decimal d = v.as_decimal();
    // Nearly every value has fewer digits and no more places than allowed,
    // which needs no digit count.
    constexpr __int128 kBound = power_of_ten(kMaxSignificantDigits);
    if (d.mantissa() < kBound && d.mantissa() > -kBound && (places < 0 || d.scale() <= places)) return true;
    // Settles values that only look too long: 1.5000 has scale 4 but needs 1 place, so it fits a
    // column of 2.
    Extent e = extent_of(d);
    return e.digits <= kMaxSignificantDigits && (places < 0 || e.places <= places);
  }
  if (v.type() != Type::String || width <= 0) return true;
  // No text holds more characters than bytes.
  const std::string& text = v.as_string();
  // With width 4, a text of four characters in five bytes fails the first test and passes the
  // second.
  return text.size() <= static_cast<size_t>(width) || text_length(text) <= width;
}

std::optional<Value> parse_as(Type t, std::string_view text, int places) {
  // Blank input means null, except for a String, where blanks and the empty text are kept.
  if (t != Type::String && trimmed(text).empty()) return Value::null(t);
  return convert_to(t, Value(std::string(text)), places);
}

int compare_values(const Value& a, const Value& b) {
  // Null sorts below every value: only a null gives -1 + 0, only b null gives 0 + 1, and two nulls
  // give 0.
  if (a.is_null() || b.is_null()) return (b.is_null() ? 0 : -1) + (a.is_null() ? 0 : 1);
  if (a.type() == b.type()) return compare_same_type(a, b);
  auto da = decimal_of(a), db = decimal_of(b);
  // One side must be a number: "10" against 9 compares as 10 and 9, while true against "1" falls
  // through.
  if (da && db && (is_number(a) || is_number(b))) return sign(*da <=> *db);
  // to_datetime() cannot fail for these two types, so its results are used untested.
  if (is_datelike(a) && is_datelike(b)) return sign(to_datetime(a)->as_datetime() <=> to_datetime(b)->as_datetime());
  // With no common type the order of the type values decides, so the answer here is never "equal".
  return int(a.type()) < int(b.type()) ? -1 : 1;
}

// Null and the empty string both give empty text, so the result cannot tell them apart.
std::string general_text(const Value& v) {
  if (v.is_null()) return {};
  switch (v.type()) {
    case Type::String:
      return v.as_string();
    case Type::Decimal:
      return v.as_decimal().normalized().str();
    case Type::Integer:
    case Type::Long:
      return std::to_string(v.as_long());
    case Type::Date:
      return to_canonical(v.as_date());
    case Type::Time:
      return to_canonical(v.as_time());
    case Type::DateTime:
      return whole_seconds_text(v.as_datetime());
    case Type::Boolean:
      return v.as_bool() ? "true" : "false";
  }
  return {};
}

}  // namespace rt::dw
