// Nullable values of the runtime: string, integer, long, decimal, date, time,
// datetime and boolean. Every value carries its type even when it is null, so a
// null decimal and a null string stay distinguishable. Strings are UTF-8 and
// the text functions count characters, not bytes.
//
// A value is a 16-byte cell, as a DataWindow holds one per item of every row:
// numbers, booleans, decimals whose mantissa fits 64 bits and moments within
// the calendar's ranges sit in the cell; a string, and the rare wider decimal
// or moment, sits out of line, immutable and shared by every copy (copying
// counts a reference, atomically, so copies may cross threads). Values are
// intentionally copyable.
#pragma once

#include <atomic>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace rt {

// 10 to the power n, for n from 0 to 38.
constexpr __int128 power_of_ten(int n) {
  __int128 p = 1;
  for (int i = 0; i < n; ++i) p *= 10;
  return p;
}

// Exact fixed-point decimal: a 128-bit mantissa and a scale (digits after the
// point, 0..18). Never goes through double.
class Decimal {
 public:
  static constexpr int kMaxScale = 18;

  Decimal() = default;
  Decimal(long long whole);  // NOLINT: implicit on purpose, 1 reads as Decimal(1)
  static Decimal from_parts(__int128 mantissa, int scale);

  // "12", "-0.50", "1e3" is not accepted; blanks around are. nullopt when not a
  // number, with more than kMaxScale places, or beyond the mantissa's range.
  static std::optional<Decimal> parse(std::string_view text);

  __int128 mantissa() const { return mantissa_; }
  int scale() const { return scale_; }

  // Rounded half away from zero to `places` digits after the point (0..kMaxScale);
  // the result's scale is `places`, so 1.5 rounded to 3 shows "1.500".
  Decimal rounded(int places) const;
  // Same value with trailing fractional zeros removed.
  Decimal normalized() const;
  bool is_whole() const;
  long long to_long() const;  // truncates toward zero; saturates at the limits

  // Plain digits: "-12.5", "3" (as many fractional digits as the scale holds).
  std::string str() const;

  // Sums keep the larger scale, products the sum of the scales (rounded at
  // kMaxScale); a result beyond the mantissa's range throws CallFailed.
  Decimal operator-() const;
  friend Decimal operator+(const Decimal& a, const Decimal& b);
  friend Decimal operator-(const Decimal& a, const Decimal& b);
  friend Decimal operator*(const Decimal& a, const Decimal& b);
  // Division keeps kMaxScale digits at most; division by zero gives nullopt.
  friend std::optional<Decimal> divide(const Decimal& a, const Decimal& b);
  friend std::strong_ordering operator<=>(const Decimal& a, const Decimal& b);
  friend bool operator==(const Decimal& a, const Decimal& b);

 private:
  friend class Value;
  // Parts known to be in range: those a value keeps in its cell.
  Decimal(long long mantissa, uint8_t scale) : mantissa_(mantissa), scale_(scale) {}

  __int128 mantissa_ = 0;
  int scale_ = 0;
};

struct Date {
  int year = 1900, month = 1, day = 1;
  friend auto operator<=>(const Date&, const Date&) = default;
  bool valid() const;
};

struct Time {
  int hour = 0, minute = 0, second = 0, microsecond = 0;
  friend auto operator<=>(const Time&, const Time&) = default;
  bool valid() const;
};

struct DateTime {
  Date date;
  Time time;
  friend auto operator<=>(const DateTime&, const DateTime&) = default;
};

// Canonical texts: "YYYY-MM-DD", "HH:MM:SS[.ffffff]", "YYYY-MM-DD HH:MM:SS[.ffffff]"
// (the fraction only when it is not zero), so text order is time order.
std::string to_canonical(const Date& d);
std::string to_canonical(const Time& t);
std::string to_canonical(const DateTime& dt);
// The same texts written at `at` (room for 26 characters) without allocating,
// for hot paths; each gives the length written.
int write_canonical(char* at, const Date& d);
int write_canonical(char* at, const Time& t);
int write_canonical(char* at, const DateTime& dt);
// Accepts the canonical forms, "YYYY-MM-DD" for a datetime (midnight) and
// "YYYY-MM-DDTHH:MM:SS"; nullopt for anything else.
std::optional<Date> parse_date(std::string_view text);
std::optional<Time> parse_time(std::string_view text);
std::optional<DateTime> parse_datetime(std::string_view text);

enum class Type { String, Integer, Long, Decimal, Date, Time, DateTime, Boolean };
const char* type_name(Type t);

class Value {
 public:
  Value() = default;  // a null string
  static Value null(Type t);

  Value(std::string s);       // NOLINT
  Value(const char* s);       // NOLINT
  Value(std::string_view s);  // NOLINT
  Value(int v);               // NOLINT: an Integer
  Value(long v);              // NOLINT: a Long
  Value(long long v);         // NOLINT: a Long
  Value(Decimal d);           // NOLINT
  Value(Date d);              // NOLINT
  Value(Time t);              // NOLINT
  Value(DateTime dt);         // NOLINT
  Value(bool b);              // NOLINT
  // Inline: a DataWindow copies and moves values by the million.
  Value(const Value& other) : cell_(other.cell_), type_(other.type_), form_(other.form_), scale_(other.scale_) {
    retain();
  }
  Value(Value&& other) noexcept : cell_(other.cell_), type_(other.type_), form_(other.form_), scale_(other.scale_) {
    other.form_ = Form::null;
  }
  Value& operator=(const Value& other) {
    if (this == &other) return *this;
    other.retain();
    release();
    take(other);
    return *this;
  }
  Value& operator=(Value&& other) noexcept {
    if (this == &other) return *this;
    release();
    take(other);
    other.form_ = Form::null;
    return *this;
  }
  ~Value() { release(); }

  Type type() const { return static_cast<Type>(type_); }
  bool is_null() const { return form_ == Form::null; }
  // Starts loading the out-of-line part into the cache, for a loop that
  // will read many values lying scattered on the heap. Always inlined: a
  // call that only prefetches has no effect the optimizer must keep.
  [[gnu::always_inline]] void prefetch() const {
    if (form_ == Form::shared) __builtin_prefetch(cell_.shared);
  }

  // Typed access; the value must be of that kind (or convertible without loss
  // between integer, long and decimal). Calling on a null throws CallFailed.
  const std::string& as_string() const;
  long long as_long() const;
  Decimal as_decimal() const {
    // Inline for the decimal in the cell: engines read one per item of every row.
    if (type_ == static_cast<uint8_t>(Type::Decimal) && form_ == Form::in_cell) return Decimal(cell_.number, scale_);
    return decimal_out_of_cell();
  }
  Date as_date() const;
  Time as_time() const;
  DateTime as_datetime() const;
  bool as_bool() const;

  // The text a transcript or test shows: "null" for null, decimals normalized,
  // datetimes "YYYY-MM-DD HH:MM:SS[.ffffff]".
  std::string debug() const;

  // Same type family and same value; two nulls of one type are equal. Decimals
  // compare by value whatever their scale; integer, long and decimal compare
  // with each other by value.
  friend bool operator==(const Value& a, const Value& b);

 private:
  // The out-of-line part of a string, wide decimal or far moment, and the
  // number of values that hold it.
  struct Shared {
    std::atomic<long> references{1};
    struct Text;
    struct Wide;
    struct Far;
  };
  enum class Form : uint8_t { null, in_cell, shared };

  explicit Value(Type t) : type_(static_cast<uint8_t>(t)) {}
  void set_moment(const DateTime& dt);
  DateTime moment() const;
  void retain() const {
    if (form_ == Form::shared) cell_.shared->references.fetch_add(1, std::memory_order_relaxed);
  }
  void release() {
    if (form_ == Form::shared && cell_.shared->references.fetch_sub(1, std::memory_order_acq_rel) == 1) destroy();
    form_ = Form::null;
  }
  void destroy();
  Decimal decimal_out_of_cell() const;  // any other number, or CallFailed
  void take(const Value& other) {
    cell_ = other.cell_;
    type_ = other.type_;
    form_ = other.form_;
    scale_ = other.scale_;
  }
  const std::string& text() const;

  // Copied whole, whichever member it holds.
  union Cell {
    long long number;  // integer, long, boolean, a decimal's mantissa
    uint64_t packed;   // a date, time or datetime, field by field
    Shared* shared;    // a string, wide decimal or far moment
  };
  Cell cell_{.number = 0};
  uint8_t type_ = static_cast<uint8_t>(Type::String);
  Form form_ = Form::null;
  uint8_t scale_ = 0;  // a decimal in the cell
};

bool isnull(const Value& v);
// "" or null: what the handlers call a missing text.
bool is_missing_text(const Value& v);

// Platform conversions. Each gives null for a null argument.
Value todecimal(const Value& v);      // text, integer, long or decimal; unparsable text → null
Value totext(const Value& v);         // whole decimal → digits alone; date → "YYYY-MM-DD"
Value todate(const Value& v);         // datetime → its date; "yyyymmdd" or "YYYY-MM-DD" → that date
Value todatetime(const Value& date);  // midnight of the date (a datetime passes through)
Value todatetime(const Value& date, const Value& time);
Value lefttext(const Value& s, long count);
Value righttext(const Value& s, long count);
Value findtext(const Value& s, const Value& what, long start = 1);  // 1-based; 0 when absent
Value trimblanks(const Value& s);
Value concat(const Value& a, const Value& b);     // null when either side is null
Value operator+(const Value& a, const Value& b);  // strings: concat; numbers: sum

// Characters (code points) of a UTF-8 text.
long text_length(std::string_view utf8);

}  // namespace rt
