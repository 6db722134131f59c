/*
 * Builds, reads, compares and frees values whose content sits either in the cell or in a counted
 * payload on the heap. Constructors pick the form: a string goes to the heap, a decimal or moment
 * only when it does not fit the cell. The accessors check type and null before they touch the
 * cell, because the cell itself does not tell which union member is live. A payload stays
 * unchanged once its value is built, so copies share it by count alone, and the last release
 * reaches destroy.
 */
#include "runtime/value/value.h"

#include <limits>
#include <utility>

#include "runtime/call_failed.h"

namespace rt {

static_assert(sizeof(Value) == 16, "a value is one 16-byte cell");

// The out-of-line payloads; the value's type tells which of the three it holds.
struct Value::Shared::Text : Value::Shared {
  std::string text;
  // The empty string is the most common text of all; every value of it
  // shares this payload, which is never freed.
  static Text* empty() {
    // The initial count of one belongs to no value, so releasing the last empty string leaves one
    // and never reaches destroy.
    static Text* text = new Text();
    return text;
  }
};
struct Value::Shared::Wide : Value::Shared {
  Decimal decimal;
};
struct Value::Shared::Far : Value::Shared {
  DateTime moment;
};

namespace {

bool numeric(Type t) { return t == Type::Integer || t == Type::Long || t == Type::Decimal; }

// Being noreturn, it lets the accessors end on this call without a return value.
[[noreturn]] void wrong_kind(const Value& v, const char* wanted) {
  if (v.is_null()) throw CallFailed(std::string("null ") + type_name(v.type()) + " read as " + wanted);
  throw CallFailed(std::string(type_name(v.type())) + " value read as " + wanted);
}

// A moment's fields side by side in 64 bits: year 16 (signed), month 4, day 5,
// hour 5, minute 6, second 6, microsecond 20. A field out of its width does
// not fit and goes out of line.
struct Field {
  int shift, bits;
  bool signed_field;
};
constexpr Field kYear{46, 16, true}, kMonth{42, 4, false}, kDay{37, 5, false}, kHour{32, 5, false},
    kMinute{26, 6, false}, kSecond{20, 6, false}, kMicrosecond{0, 20, false};

// Tests the width, not the calendar: a month from 0 to 15 fits, and so does a year from -32768 to
// 32767.
bool fits(const Field& f, int v) {
  if (f.signed_field) return v >= -(1 << (f.bits - 1)) && v < (1 << (f.bits - 1));
  return v >= 0 && v < (1 << f.bits);
}
// The mask keeps a negative year's sign bits out of the bits above its field: -1 is stored as
// 65535, and get turns it back by subtracting 65536.
uint64_t put(const Field& f, int v) { return (static_cast<uint64_t>(v) & ((uint64_t{1} << f.bits) - 1)) << f.shift; }
int get(const Field& f, uint64_t packed) {
  auto raw = static_cast<int>((packed >> f.shift) & ((uint64_t{1} << f.bits) - 1));
  return f.signed_field && raw >= (1 << (f.bits - 1)) ? raw - (1 << f.bits) : raw;
}

bool fits(const DateTime& dt) {
  return fits(kYear, dt.date.year) && fits(kMonth, dt.date.month) && fits(kDay, dt.date.day) &&
         fits(kHour, dt.time.hour) && fits(kMinute, dt.time.minute) && fits(kSecond, dt.time.second) &&
         fits(kMicrosecond, dt.time.microsecond);
}
// Call only after fits: put would silently cut a wider field down to its low bits.
uint64_t pack(const DateTime& dt) {
  return put(kYear, dt.date.year) | put(kMonth, dt.date.month) | put(kDay, dt.date.day) | put(kHour, dt.time.hour) |
         put(kMinute, dt.time.minute) | put(kSecond, dt.time.second) | put(kMicrosecond, dt.time.microsecond);
}
DateTime unpack(uint64_t p) {
  return {{get(kYear, p), get(kMonth, p), get(kDay, p)},
          {get(kHour, p), get(kMinute, p), get(kSecond, p), get(kMicrosecond, p)}};
}

}  // namespace

const char* type_name(Type t) {
  switch (t) {
    case Type::String:
      return "string";
    case Type::Integer:
      return "integer";
    case Type::Long:
      return "long";
    case Type::Decimal:
      return "decimal";
    case Type::Date:
      return "date";
    case Type::Time:
      return "time";
    case Type::DateTime:
      return "datetime";
    case Type::Boolean:
      return "boolean";
  }
  return "unknown";
}

Value Value::null(Type t) { return Value(t); }

Value::Value(std::string s) : type_(static_cast<uint8_t>(Type::String)), form_(Form::shared) {
  // The form is already shared here, which retain needs in order to count this value.
  if (s.empty()) {
    cell_.shared = Shared::Text::empty();
    retain();
    return;
  }
  // A new payload starts with a count of one, which is this value's own, so no retain follows.
  auto* text = new Shared::Text();
  text->text = std::move(s);
  cell_.shared = text;
}
Value::Value(const char* s) : Value(std::string(s)) {}
Value::Value(std::string_view s) : Value(std::string(s)) {}
Value::Value(int v) : cell_{.number = v}, type_(static_cast<uint8_t>(Type::Integer)), form_(Form::in_cell) {}
Value::Value(long v) : cell_{.number = v}, type_(static_cast<uint8_t>(Type::Long)), form_(Form::in_cell) {}
Value::Value(long long v) : cell_{.number = v}, type_(static_cast<uint8_t>(Type::Long)), form_(Form::in_cell) {}
Value::Value(bool b) : cell_{.number = b ? 1 : 0}, type_(static_cast<uint8_t>(Type::Boolean)), form_(Form::in_cell) {}

// The value stays a null decimal until its content is stored, so if the allocation throws, the
// destructor finds nothing to release. 1.50 goes in the cell as mantissa 150 and scale 2.
Value::Value(Decimal d) : Value(Type::Decimal) {
  constexpr __int128 kLow = std::numeric_limits<long long>::min(), kHigh = std::numeric_limits<long long>::max();
  if (d.mantissa() >= kLow && d.mantissa() <= kHigh) {
    cell_.number = static_cast<long long>(d.mantissa());
    scale_ = static_cast<uint8_t>(d.scale());
    form_ = Form::in_cell;
    return;
  }
  auto* wide = new Shared::Wide();
  wide->decimal = d;
  cell_.shared = wide;
  form_ = Form::shared;
}

// The half a date or time lacks takes its defaults, 1900-01-01 or midnight, which fit the cell, so
// only the given half can force the moment out of line.
Value::Value(Date d) : Value(Type::Date) { set_moment({d, Time{}}); }
Value::Value(Time t) : Value(Type::Time) { set_moment({Date{}, t}); }
Value::Value(DateTime dt) : Value(Type::DateTime) { set_moment(dt); }

void Value::set_moment(const DateTime& dt) {
  if (fits(dt)) {
    cell_.packed = pack(dt);
    form_ = Form::in_cell;
    return;
  }
  auto* far = new Shared::Far();
  far->moment = dt;
  cell_.shared = far;
  form_ = Form::shared;
}

// Needs a non-null value: for a null it would unpack whatever the cell still holds.
DateTime Value::moment() const {
  return form_ == Form::shared ? static_cast<const Shared::Far*>(cell_.shared)->moment : unpack(cell_.packed);
}

const std::string& Value::text() const { return static_cast<const Shared::Text*>(cell_.shared)->text; }

// Shared has no virtual destructor, so the delete must go through the real payload type. The type
// must therefore still be the one the payload was made for, which is why assignment releases
// before it takes the new fields.
void Value::destroy() {
  if (type() == Type::String) {
    delete static_cast<Shared::Text*>(cell_.shared);
  } else if (type() == Type::Decimal) {
    delete static_cast<Shared::Wide*>(cell_.shared);
  } else {
    delete static_cast<Shared::Far*>(cell_.shared);
  }
}

const std::string& Value::as_string() const {
  if (type() == Type::String && !is_null()) return text();
  wrong_kind(*this, "string");
}

long long Value::as_long() const {
  if (is_null()) wrong_kind(*this, "long");
  if (type() == Type::Integer || type() == Type::Long) return cell_.number;
  if (type() == Type::Decimal) {
    Decimal d = as_decimal();
    // 12.00 reads as 12, while 12.5 falls through to the exception.
    if (d.is_whole()) return d.to_long();
  }
  wrong_kind(*this, "long");
}

Decimal Value::decimal_out_of_cell() const {
  if (is_null()) wrong_kind(*this, "decimal");
  // as_decimal has already answered for a decimal in the cell, so this one is out of line; called
  // directly on one in the cell, this would take its mantissa for a pointer.
  if (type() == Type::Decimal) return static_cast<const Shared::Wide*>(cell_.shared)->decimal;
  if (type() == Type::Integer || type() == Type::Long) return Decimal(cell_.number);
  wrong_kind(*this, "decimal");
}

Date Value::as_date() const {
  if (type() == Type::Date && !is_null()) return moment().date;
  wrong_kind(*this, "date");
}

Time Value::as_time() const {
  if (type() == Type::Time && !is_null()) return moment().time;
  wrong_kind(*this, "time");
}

DateTime Value::as_datetime() const {
  if (type() == Type::DateTime && !is_null()) return moment();
  if (type() == Type::Date && !is_null()) return DateTime{moment().date, Time{}};
  wrong_kind(*this, "datetime");
}

bool Value::as_bool() const {
  if (type() == Type::Boolean && !is_null()) return cell_.number != 0;
  wrong_kind(*this, "boolean");
}

std::string Value::debug() const {
  if (is_null()) return "null";
  if (type() == Type::String) return as_string();
  if (type() == Type::Boolean) return as_bool() ? "true" : "false";
  if (type() == Type::Decimal) return as_decimal().normalized().str();
  return totext(*this).as_string();
}

bool operator==(const Value& a, const Value& b) {
  // Nulls follow the families too: a null integer equals a null decimal, but not a null string.
  bool same_family = a.type_ == b.type_ || (numeric(a.type()) && numeric(b.type()));
  if (!same_family || a.is_null() != b.is_null()) return false;
  if (a.is_null()) return true;
  if (numeric(a.type())) return a.as_decimal() == b.as_decimal();
  switch (a.type()) {
    case Type::String:
      // Copies of one string share a payload and compare equal without reading their characters.
      return a.cell_.shared == b.cell_.shared || a.text() == b.text();
    case Type::Boolean:
      return a.as_bool() == b.as_bool();
    case Type::Date:
      return a.as_date() == b.as_date();
    case Type::Time:
      return a.as_time() == b.as_time();
    default:
      return a.as_datetime() == b.as_datetime();
  }
}

bool isnull(const Value& v) { return v.is_null(); }

// The null test comes first because as_string throws on a null. A text of blanks is not missing.
bool is_missing_text(const Value& v) { return v.is_null() || (v.type() == Type::String && v.as_string().empty()); }

}  // namespace rt
