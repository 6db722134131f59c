#include "runtime/value/value.h"

namespace rt {
namespace {

bool leap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int days_in_month(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && leap(year) ? 29 : kDays[month - 1];
}

// Reads exactly `width` digits at `pos`; advances `pos`.
std::optional<int> read_digits(std::string_view text, size_t& pos, size_t width) {
  if (pos + width > text.size()) return std::nullopt;
  int n = 0;
  for (size_t i = 0; i < width; ++i) {
    char c = text[pos + i];
    if (c < '0' || c > '9') return std::nullopt;
    n = n * 10 + (c - '0');
  }
  pos += width;
  return n;
}

bool read_char(std::string_view text, size_t& pos, char expected) {
  if (pos >= text.size() || text[pos] != expected) return false;
  ++pos;
  return true;
}

std::optional<Date> read_date(std::string_view text, size_t& pos) {
  auto y = read_digits(text, pos, 4);
  if (!y || !read_char(text, pos, '-')) return std::nullopt;
  auto m = read_digits(text, pos, 2);
  if (!m || !read_char(text, pos, '-')) return std::nullopt;
  auto d = read_digits(text, pos, 2);
  if (!d) return std::nullopt;
  Date date{*y, *m, *d};
  return date.valid() ? std::optional(date) : std::nullopt;
}

// Up to six digits of a fraction of a second, as microseconds.
std::optional<int> read_fraction(std::string_view text, size_t& pos) {
  int micro = 0, count = 0;
  for (; pos < text.size() && count < 6 && text[pos] >= '0' && text[pos] <= '9'; ++pos, ++count) {
    micro = micro * 10 + (text[pos] - '0');
  }
  if (count == 0) return std::nullopt;
  for (int i = count; i < 6; ++i) micro *= 10;
  return micro;
}

std::optional<Time> read_time(std::string_view text, size_t& pos) {
  auto h = read_digits(text, pos, 2);
  if (!h || !read_char(text, pos, ':')) return std::nullopt;
  auto m = read_digits(text, pos, 2);
  if (!m || !read_char(text, pos, ':')) return std::nullopt;
  auto s = read_digits(text, pos, 2);
  if (!s) return std::nullopt;
  Time time{*h, *m, *s, 0};
  if (read_char(text, pos, '.')) {
    auto micro = read_fraction(text, pos);
    if (!micro) return std::nullopt;
    time.microsecond = *micro;
  }
  return time.valid() ? std::optional(time) : std::nullopt;
}

// The whole text must be consumed by the reader.
template <typename Reader>
auto read_all(std::string_view text, Reader reader) -> decltype(reader(text, std::declval<size_t&>())) {
  size_t pos = 0;
  auto result = reader(text, pos);
  if (!result || pos != text.size()) return std::nullopt;
  return result;
}

}  // namespace

bool Date::valid() const {
  return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= days_in_month(year, month);
}

bool Time::valid() const {
  return hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59 && second >= 0 && second <= 59 && microsecond >= 0 &&
         microsecond <= 999999;
}

namespace {

// The last `width` digits of `n` at `at` (a part out of range never writes past its field).
void put_digits(char* at, int n, int width) {
  unsigned u = n < 0 ? 0u - static_cast<unsigned>(n) : static_cast<unsigned>(n);
  for (int i = width - 1; i >= 0; --i, u /= 10) at[i] = char('0' + u % 10);
}

}  // namespace

int write_canonical(char* at, const Date& d) {
  put_digits(at, d.year, 4);
  at[4] = '-';
  put_digits(at + 5, d.month, 2);
  at[7] = '-';
  put_digits(at + 8, d.day, 2);
  return 10;
}

int write_canonical(char* at, const Time& t) {
  put_digits(at, t.hour, 2);
  at[2] = ':';
  put_digits(at + 3, t.minute, 2);
  at[5] = ':';
  put_digits(at + 6, t.second, 2);
  if (t.microsecond == 0) return 8;
  at[8] = '.';
  put_digits(at + 9, t.microsecond, 6);
  return 15;
}

int write_canonical(char* at, const DateTime& dt) {
  int n = write_canonical(at, dt.date);
  at[n] = ' ';
  return n + 1 + write_canonical(at + n + 1, dt.time);
}

std::string to_canonical(const Date& d) {
  char buffer[32];
  return std::string(buffer, write_canonical(buffer, d));
}

std::string to_canonical(const Time& t) {
  char buffer[32];
  return std::string(buffer, write_canonical(buffer, t));
}

std::string to_canonical(const DateTime& dt) {
  char buffer[32];
  return std::string(buffer, write_canonical(buffer, dt));
}

std::optional<Date> parse_date(std::string_view text) { return read_all(text, read_date); }

std::optional<Time> parse_time(std::string_view text) { return read_all(text, read_time); }

std::optional<DateTime> parse_datetime(std::string_view text) {
  size_t pos = 0;
  auto date = read_date(text, pos);
  if (!date) return std::nullopt;
  if (pos == text.size()) return DateTime{*date, Time{}};
  if (!read_char(text, pos, ' ') && !read_char(text, pos, 'T')) return std::nullopt;
  auto time = read_all(text.substr(pos), read_time);
  if (!time) return std::nullopt;
  return DateTime{*date, *time};
}

}  // namespace rt
