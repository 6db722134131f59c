#include <cstdio>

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
  return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
         day <= days_in_month(year, month);
}

bool Time::valid() const {
  return hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59 && second >= 0 && second <= 59 &&
         microsecond >= 0 && microsecond <= 999999;
}

std::string to_canonical(const Date& d) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", d.year % 10000, d.month % 100, d.day % 100);
  return buffer;
}

std::string to_canonical(const Time& t) {
  char buffer[24];
  std::snprintf(buffer, sizeof buffer, "%02d:%02d:%02d", t.hour % 100, t.minute % 100, t.second % 100);
  std::string text = buffer;
  if (t.microsecond != 0) {
    std::snprintf(buffer, sizeof buffer, ".%06d", t.microsecond % 1000000);
    text += buffer;
  }
  return text;
}

std::string to_canonical(const DateTime& dt) {
  return to_canonical(dt.date) + " " + to_canonical(dt.time);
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
