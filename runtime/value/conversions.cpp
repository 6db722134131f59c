// The platform's conversion and text functions over values. Each one gives a
// null of its result type for a null argument, so a chain of them carries a
// missing value through instead of failing.
#include "runtime/call_failed.h"
#include "runtime/value/utf8.h"
#include "runtime/value/value.h"

namespace rt {
namespace {

bool numeric(Type t) { return t == Type::Integer || t == Type::Long || t == Type::Decimal; }

// The text of a value for the text functions: a string as it is, anything
// else as totext gives it.
std::string text_of(const Value& v) { return v.type() == Type::String ? v.as_string() : totext(v).as_string(); }

std::optional<Date> date_of_eight_digits(std::string_view s) {
  if (s.size() != 8) return std::nullopt;
  std::string dashed =
      std::string(s.substr(0, 4)) + "-" + std::string(s.substr(4, 2)) + "-" + std::string(s.substr(6, 2));
  return parse_date(dashed);
}

std::optional<Date> date_of_text(const std::string& s) {
  if (auto d = date_of_eight_digits(s)) return d;
  if (auto dt = parse_datetime(s)) return dt->date;
  return std::nullopt;
}

Value sum(const Value& a, const Value& b) {
  bool decimal = a.type() == Type::Decimal || b.type() == Type::Decimal;
  Type result = decimal ? Type::Decimal : Type::Long;
  if (a.is_null() || b.is_null()) return Value::null(result);
  if (decimal) return a.as_decimal() + b.as_decimal();
  long long total;
  if (__builtin_add_overflow(a.as_long(), b.as_long(), &total)) throw CallFailed("long overflow");
  return total;
}

}  // namespace

Value todecimal(const Value& v) {
  if (v.is_null()) return Value::null(Type::Decimal);
  if (numeric(v.type())) return v.as_decimal();
  if (v.type() != Type::String) return Value::null(Type::Decimal);
  auto d = Decimal::parse(v.as_string());
  return d ? Value(*d) : Value::null(Type::Decimal);
}

Value totext(const Value& v) {
  if (v.is_null()) return Value::null(Type::String);
  switch (v.type()) {
    case Type::String:
      return v;
    case Type::Integer:
    case Type::Long:
      return std::to_string(v.as_long());
    case Type::Decimal:
      return v.as_decimal().normalized().str();
    case Type::Date:
      return to_canonical(v.as_date());
    case Type::Time:
      return to_canonical(v.as_time());
    case Type::DateTime:
      return to_canonical(v.as_datetime());
    case Type::Boolean:
      return v.as_bool() ? "true" : "false";
  }
  return Value::null(Type::String);
}

Value todate(const Value& v) {
  if (v.type() == Type::Date) return v;
  if (v.is_null()) return Value::null(Type::Date);
  if (v.type() == Type::DateTime) return v.as_datetime().date;
  if (v.type() != Type::String) return Value::null(Type::Date);
  auto d = date_of_text(v.as_string());
  return d ? Value(*d) : Value::null(Type::Date);
}

Value todatetime(const Value& date) {
  if (date.type() == Type::DateTime) return date;
  if (date.is_null()) return Value::null(Type::DateTime);
  if (date.type() == Type::Date) return date.as_datetime();
  if (date.type() != Type::String) return Value::null(Type::DateTime);
  auto dt = parse_datetime(date.as_string());
  return dt ? Value(*dt) : Value::null(Type::DateTime);
}

Value todatetime(const Value& date, const Value& time) {
  Value day = todate(date);
  if (day.is_null() || time.is_null() || time.type() != Type::Time) return Value::null(Type::DateTime);
  return DateTime{day.as_date(), time.as_time()};
}

Value lefttext(const Value& s, long count) {
  if (s.is_null()) return Value::null(Type::String);
  std::string text = text_of(s);
  return text.substr(0, utf8::offset_of(text, std::max(count, 0L)));
}

Value righttext(const Value& s, long count) {
  if (s.is_null()) return Value::null(Type::String);
  std::string text = text_of(s);
  long skip = std::max(text_length(text) - std::max(count, 0L), 0L);
  return text.substr(utf8::offset_of(text, skip));
}

Value findtext(const Value& s, const Value& what, long start) {
  if (s.is_null() || what.is_null()) return Value::null(Type::Long);
  std::string text = text_of(s), needle = text_of(what);
  if (needle.empty()) return 0L;
  size_t from = utf8::offset_of(text, std::max(start, 1L) - 1);
  size_t found = text.find(needle, from);
  return found == std::string::npos ? 0L : utf8::index_of(text, found) + 1;
}

Value trimblanks(const Value& s) {
  if (s.is_null()) return Value::null(Type::String);
  std::string text = text_of(s);
  const char* blanks = " \t\r\n";
  size_t first = text.find_first_not_of(blanks);
  if (first == std::string::npos) return std::string();
  return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

Value concat(const Value& a, const Value& b) {
  if (a.is_null() || b.is_null()) return Value::null(Type::String);
  return text_of(a) + text_of(b);
}

Value operator+(const Value& a, const Value& b) {
  if (numeric(a.type()) && numeric(b.type())) return sum(a, b);
  if (a.type() == Type::String || b.type() == Type::String) return concat(a, b);
  throw CallFailed(std::string("cannot add ") + type_name(a.type()) + " and " + type_name(b.type()));
}

}  // namespace rt
