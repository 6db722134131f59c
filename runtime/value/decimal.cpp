#include <algorithm>
#include <iterator>
#include <limits>
#include <utility>

#include "runtime/call_failed.h"
#include "runtime/value/value.h"

namespace rt {
namespace {

using i128 = __int128;
constexpr i128 kMaxMantissa = std::numeric_limits<i128>::max();

// a * 10^n, or nullopt when it leaves the mantissa's range.
std::optional<i128> scale_up(i128 a, int n) {
  i128 result = a;
  for (int i = 0; i < n; ++i) {
    if (__builtin_mul_overflow(result, 10, &result)) return std::nullopt;
  }
  return result;
}

i128 checked(std::optional<i128> v) {
  if (!v) throw CallFailed("decimal overflow");
  return *v;
}

// Both mantissas brought to the larger scale of the two.
struct Aligned {
  i128 a, b;
  int scale;
};

Aligned align(const Decimal& a, const Decimal& b) {
  int s = std::max(a.scale(), b.scale());
  return {checked(scale_up(a.mantissa(), s - a.scale())), checked(scale_up(b.mantissa(), s - b.scale())), s};
}

// Integer part and the fraction expressed in kMaxScale digits: comparable
// lexicographically without any risk of overflow.
std::pair<i128, i128> split(const Decimal& d) {
  i128 unit = power_of_ten(d.scale());
  i128 fraction = d.mantissa() % unit;
  return {d.mantissa() / unit, fraction * power_of_ten(Decimal::kMaxScale - d.scale())};
}

i128 abs128(i128 v) { return v < 0 ? -v : v; }

}  // namespace

Decimal::Decimal(long long whole) : mantissa_(whole), scale_(0) {}

Decimal Decimal::from_parts(__int128 mantissa, int scale) {
  if (scale < 0 || scale > kMaxScale) throw CallFailed("decimal scale out of range");
  Decimal d;
  d.mantissa_ = mantissa;
  d.scale_ = scale;
  return d;
}

std::optional<Decimal> Decimal::parse(std::string_view text) {
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  bool negative = !text.empty() && text.front() == '-';
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) text.remove_prefix(1);
  i128 mantissa = 0;
  int scale = 0, digits = 0;
  bool point = false;
  for (char c : text) {
    if (c == '.' && !point) {
      point = true;
      continue;
    }
    if (c < '0' || c > '9') return std::nullopt;
    if (point && scale == kMaxScale) return std::nullopt;
    auto next = scale_up(mantissa, 1);
    if (!next || __builtin_add_overflow(*next, c - '0', &mantissa)) return std::nullopt;
    scale += point ? 1 : 0;
    ++digits;
  }
  if (digits == 0) return std::nullopt;
  return from_parts(negative ? -mantissa : mantissa, scale);
}

Decimal Decimal::rounded(int places) const {
  places = std::clamp(places, 0, kMaxScale);
  if (places >= scale_) {
    auto widened = scale_up(mantissa_, places - scale_);
    return widened ? from_parts(*widened, places) : *this;
  }
  i128 unit = power_of_ten(scale_ - places);
  i128 quotient = mantissa_ / unit, remainder = abs128(mantissa_ % unit);
  if (remainder * 2 >= unit) quotient += mantissa_ < 0 ? -1 : 1;
  return from_parts(quotient, places);
}

Decimal Decimal::normalized() const {
  Decimal d = *this;
  while (d.scale_ > 0 && d.mantissa_ % 10 == 0) {
    d.mantissa_ /= 10;
    --d.scale_;
  }
  return d;
}

bool Decimal::is_whole() const { return mantissa_ % power_of_ten(scale_) == 0; }

long long Decimal::to_long() const {
  i128 whole = mantissa_ / power_of_ten(scale_);
  return static_cast<long long>(
      std::clamp<i128>(whole, std::numeric_limits<long long>::min(), std::numeric_limits<long long>::max()));
}

std::string Decimal::str() const {
  char text[48];  // 39 digits at most, the point, a leading zero and the sign
  char* first = std::end(text);
  i128 magnitude = abs128(mantissa_);
  for (int places = 0; magnitude > 0 || places <= scale_; magnitude /= 10) {
    *--first = char('0' + int(magnitude % 10));
    if (++places == scale_) *--first = '.';
  }
  if (mantissa_ < 0) *--first = '-';
  return std::string(first, std::end(text));
}

Decimal Decimal::operator-() const { return from_parts(-mantissa_, scale_); }

Decimal operator+(const Decimal& a, const Decimal& b) {
  Aligned x = align(a, b);
  i128 sum;
  if (__builtin_add_overflow(x.a, x.b, &sum)) throw CallFailed("decimal overflow");
  return Decimal::from_parts(sum, x.scale);
}

Decimal operator-(const Decimal& a, const Decimal& b) { return a + (-b); }

Decimal operator*(const Decimal& a, const Decimal& b) {
  Decimal x = a.normalized(), y = b.normalized();
  i128 product;
  if (__builtin_mul_overflow(x.mantissa(), y.mantissa(), &product)) {
    throw CallFailed("decimal overflow");
  }
  int scale = x.scale() + y.scale();
  if (scale <= Decimal::kMaxScale) {
    Decimal kept = Decimal::from_parts(product, scale);
    int wanted = std::min(a.scale() + b.scale(), Decimal::kMaxScale);
    return kept.rounded(wanted);  // the factors' places, as a hand calculation keeps them
  }
  i128 unit = power_of_ten(scale - Decimal::kMaxScale);
  i128 quotient = product / unit, remainder = abs128(product % unit);
  if (remainder * 2 >= unit) quotient += product < 0 ? -1 : 1;
  return Decimal::from_parts(quotient, Decimal::kMaxScale);
}

std::optional<Decimal> divide(const Decimal& a, const Decimal& b) {
  if (b.mantissa() == 0) return std::nullopt;
  i128 divisor = abs128(b.mantissa());
  i128 quotient = abs128(a.mantissa()) / divisor, remainder = abs128(a.mantissa()) % divisor;
  // Long division, one digit at a time, so no intermediate leaves the range.
  int scale = a.scale() - b.scale();
  while (scale < Decimal::kMaxScale && quotient <= kMaxMantissa / 10 - 10) {
    remainder *= 10;
    quotient = quotient * 10 + remainder / divisor;
    remainder %= divisor;
    ++scale;
  }
  if (remainder >= divisor - remainder) ++quotient;
  if (scale < 0) quotient = checked(scale_up(quotient, -scale)), scale = 0;
  bool negative = (a.mantissa() < 0) != (b.mantissa() < 0);
  return Decimal::from_parts(negative ? -quotient : quotient, scale).normalized();
}

std::strong_ordering operator<=>(const Decimal& a, const Decimal& b) { return split(a) <=> split(b); }

bool operator==(const Decimal& a, const Decimal& b) { return split(a) == split(b); }

}  // namespace rt
