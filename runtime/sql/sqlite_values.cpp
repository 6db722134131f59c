#include "runtime/sql/sqlite_values.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include "runtime/call_failed.h"

namespace rt::sql {
namespace {

// The statement keeps `text` unchanged until this parameter is bound again.
int bind_kept_text(sqlite3_stmt* stmt, int index, std::string_view text) {
  return sqlite3_bind_text(stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

// The value of a whole decimal as an integer, short of the int64 limits
// (which SQLite would take as overflowed); nullopt for any other decimal.
// Mantissas within int64 are judged without 128-bit division.
std::optional<long long> whole_int64(const Decimal& d) {
  __int128 m = d.mantissa();
  if (m <= std::numeric_limits<long long>::min() || m >= std::numeric_limits<long long>::max()) {
    bool fits = d.is_whole() && d.to_long() != std::numeric_limits<long long>::min() &&
                d.to_long() != std::numeric_limits<long long>::max();
    return fits ? std::optional(d.to_long()) : std::nullopt;
  }
  long long small = static_cast<long long>(m), unit = 1;
  if (d.scale() > 0 && small % 10 != 0) return std::nullopt;  // the common case, without a division
  for (int i = 0; i < d.scale(); ++i) unit *= 10;
  if (small % unit != 0) return std::nullopt;
  return small / unit;
}

// Room for `size` characters at the start of `text`, which keeps its size
// from then on: a parameter rebound once per row writes in place.
char* room(std::string& text, size_t size) {
  if (text.size() < size) text.resize(size);
  return text.data();
}

// The digits of a magnitude with `scale` places, trailing zeros of the
// fraction left out, written backwards to end at `end`; gives their start.
template <typename Magnitude>
char* write_digits(Magnitude m, int scale, char* end) {
  for (; scale > 0 && m % 10 == 0; m /= 10) --scale;
  char* at = end;
  for (; scale > 0; --scale, m /= 10) *--at = char('0' + int(m % 10));
  if (at != end) *--at = '.';
  do {
    *--at = char('0' + int(m % 10));
    m /= 10;
  } while (m != 0);
  return at;
}

// What totext gives for a decimal (its normalized digits), written into
// `text` without temporaries: binding runs once per value of every written
// row. Gives the text's start and length within `text`.
std::string_view write_decimal(const Decimal& d, std::string& text) {
  using u128 = unsigned __int128;
  constexpr size_t kRoom = 48;  // 39 digits, a point and a sign
  char* end = room(text, kRoom) + kRoom;
  u128 magnitude = d.mantissa() < 0 ? -static_cast<u128>(d.mantissa()) : static_cast<u128>(d.mantissa());
  char* at = magnitude <= std::numeric_limits<uint64_t>::max()
                 ? write_digits(static_cast<uint64_t>(magnitude), d.scale(), end)
                 : write_digits(magnitude, d.scale(), end);
  if (d.mantissa() < 0) *--at = '-';
  return std::string_view(at, end - at);
}

// The canonical text of a date, time or datetime, as totext gives it, written
// into `text`; values outside the calendar take totext's own way. Gives the
// text's start and length within `text`.
std::string_view write_moment(const Value& v, std::string& text) {
  constexpr size_t kRoom = 32;
  if (v.type() == Type::Time) {
    Time t = v.as_time();
    if (!t.valid()) return text = totext(v).as_string();
    return std::string_view(text.data(), write_canonical(room(text, kRoom), t));
  }
  DateTime dt = v.as_datetime();
  if (!dt.date.valid() || !dt.time.valid()) return text = totext(v).as_string();
  int length =
      v.type() == Type::Date ? write_canonical(room(text, kRoom), dt.date) : write_canonical(room(text, kRoom), dt);
  return std::string_view(text.data(), length);
}

std::optional<Decimal> shifted(Decimal d, int exponent) {
  try {
    for (int i = 0; i < exponent; ++i) d = d * Decimal(10);
    for (int i = 0; i > exponent; --i) d = *divide(d, Decimal(10));
  } catch (const CallFailed&) {
    return std::nullopt;
  }
  return d;
}

Value typed_long(long long n, Type as) { return as == Type::Integer ? Value(static_cast<int>(n)) : Value(n); }

Value from_integer(long long n, Type as) {
  switch (as) {
    case Type::String:
      return std::to_string(n);
    case Type::Integer:
    case Type::Long:
      return typed_long(n, as);
    case Type::Decimal:
      return Decimal(n);
    case Type::Boolean:
      return n != 0;
    default:
      return Value::null(as);
  }
}

Value time_of_text(std::string_view text) {
  if (auto t = parse_time(text)) return *t;
  if (auto dt = parse_datetime(text)) return dt->time;
  return Value::null(Type::Time);
}

Value number_of_text(std::string_view text, Type as) {
  auto d = parse_number(text);
  if (!d) return Value::null(as);
  if (as == Type::Decimal) return *d;
  if (as == Type::Boolean) return *d != Decimal(0);
  return typed_long(d->to_long(), as);
}

Value from_text(std::string_view text, Type as) {
  switch (as) {
    case Type::String:
      return text;
    case Type::Date:
      return todate(Value(text));
    case Type::DateTime: {
      auto dt = parse_datetime(text);  // the stored canonical text, without a detour through a Value
      return dt ? Value(*dt) : todatetime(Value(text));
    }
    case Type::Time:
      return time_of_text(text);
    default:
      return number_of_text(text, as);
  }
}

std::string_view value_text(sqlite3_value* value) {
  auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
  return text ? std::string_view(text, sqlite3_value_bytes(value)) : std::string_view();
}

int significant_digits(std::string_view text) {
  int n = 0;
  bool leading = true;
  for (char c : text.substr(0, text.find_first_of("eE"))) {
    if (c < '0' || c > '9' || (leading && c == '0')) continue;
    leading = false;
    ++n;
  }
  return n;
}

// A money or quantity REAL of at most 6 decimals and below 1e9, found without
// formatting: the fewest decimals whose value reads back as the same double.
// Below that bound each scale has at most one such value.
std::optional<Decimal> short_decimal(double d) {
  if (!(std::fabs(d) < 1e9)) return std::nullopt;
  double power = 1;
  for (int places = 0; places <= 6; ++places, power *= 10) {
    double scaled = std::nearbyint(d * power);
    if (scaled / power == d) return Decimal::from_parts(static_cast<long long>(scaled), places);
  }
  return std::nullopt;
}

// The digits SQLite itself prints for a REAL (15 significant at most), without
// its much slower text conversion; the digits, not the double, become the
// decimal. The shortest text that reads back as the same double is that text
// whenever it has no more than 15 digits.
Value decimal_of_real(double d) {
  if (auto quick = short_decimal(d)) return *quick;
  char buf[40];
  std::to_chars_result r = std::to_chars(buf, buf + sizeof buf, d);
  if (r.ec == std::errc() && significant_digits(std::string_view(buf, r.ptr - buf)) > 15) {
    r = std::to_chars(buf, buf + sizeof buf, d, std::chars_format::general, 15);
  }
  auto exact = r.ec == std::errc() ? parse_number(std::string_view(buf, r.ptr - buf)) : std::nullopt;
  return exact ? Value(*exact) : Value::null(Type::Decimal);
}

}  // namespace

std::optional<Decimal> parse_number(std::string_view text) {
  size_t e = text.find_first_of("eE");
  if (e == std::string_view::npos) return Decimal::parse(text);
  auto mantissa = Decimal::parse(text.substr(0, e));
  std::string_view exponent_text = text.substr(e + 1);
  if (!exponent_text.empty() && exponent_text.front() == '+') exponent_text.remove_prefix(1);
  int exponent = 0;
  auto [end, error] = std::from_chars(exponent_text.begin(), exponent_text.end(), exponent);
  if (!mantissa || error != std::errc() || end != exponent_text.end() || exponent > 40) {
    return std::nullopt;
  }
  return shifted(*mantissa, std::max(exponent, -40));
}

// Whole decimals bind as integers; others as their exact text, which a NUMERIC
// column's affinity turns into a number, so stored and bound values compare alike.
int bind_value(sqlite3_stmt* stmt, int index, const Value& v, std::string& text) {
  if (v.is_null()) return sqlite3_bind_null(stmt, index);
  switch (v.type()) {
    case Type::String:
      return bind_kept_text(stmt, index, text = v.as_string());
    case Type::Integer:
    case Type::Long:
      return sqlite3_bind_int64(stmt, index, v.as_long());
    case Type::Boolean:
      return sqlite3_bind_int(stmt, index, v.as_bool() ? 1 : 0);
    case Type::Decimal: {
      Decimal d = v.as_decimal();
      if (auto whole = whole_int64(d)) return sqlite3_bind_int64(stmt, index, *whole);
      return bind_kept_text(stmt, index, write_decimal(d, text));
    }
    default:
      return bind_kept_text(stmt, index, write_moment(v, text));
  }
}

// A connection is used by one thread at a time, so the column's value is read
// through one call that takes the connection's lock instead of one per part.
Value read_column(sqlite3_stmt* stmt, int index, Type as) {
  sqlite3_value* value = sqlite3_column_value(stmt, index);
  switch (sqlite3_value_type(value)) {
    case SQLITE_NULL:
      return Value::null(as);
    case SQLITE_INTEGER:
      return from_integer(sqlite3_value_int64(value), as);
    case SQLITE_FLOAT:
      if (as == Type::Decimal) return decimal_of_real(sqlite3_value_double(value));
      return from_text(value_text(value), as);
    default:
      return from_text(value_text(value), as);
  }
}

Value read_natural(sqlite3_stmt* stmt, int index) {
  switch (sqlite3_column_type(stmt, index)) {
    case SQLITE_NULL:
      return Value::null(Type::String);
    case SQLITE_INTEGER:
      return Value(static_cast<long long>(sqlite3_column_int64(stmt, index)));
    case SQLITE_FLOAT:
      return read_column(stmt, index, Type::Decimal);
    default:
      return read_column(stmt, index, Type::String);
  }
}

}  // namespace rt::sql
