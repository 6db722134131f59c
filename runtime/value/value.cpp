#include "runtime/value/value.h"

#include "runtime/call_failed.h"

namespace rt {
namespace {

bool numeric(Type t) { return t == Type::Integer || t == Type::Long || t == Type::Decimal; }

[[noreturn]] void wrong_kind(const Value& v, const char* wanted) {
  if (v.is_null()) throw CallFailed(std::string("null ") + type_name(v.type()) + " read as " + wanted);
  throw CallFailed(std::string(type_name(v.type())) + " value read as " + wanted);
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

Value Value::null(Type t) {
  Value v;
  v.type_ = t;
  return v;
}

Value::Value(std::string s) : type_(Type::String), data_(std::move(s)) {}
Value::Value(const char* s) : type_(Type::String), data_(std::string(s)) {}
Value::Value(std::string_view s) : type_(Type::String), data_(std::string(s)) {}
Value::Value(int v) : type_(Type::Integer), data_(static_cast<long long>(v)) {}
Value::Value(long v) : type_(Type::Long), data_(static_cast<long long>(v)) {}
Value::Value(long long v) : type_(Type::Long), data_(v) {}
Value::Value(Decimal d) : type_(Type::Decimal), data_(d) {}
Value::Value(Date d) : type_(Type::Date), data_(d) {}
Value::Value(Time t) : type_(Type::Time), data_(t) {}
Value::Value(DateTime dt) : type_(Type::DateTime), data_(dt) {}
Value::Value(bool b) : type_(Type::Boolean), data_(b) {}

const std::string& Value::as_string() const {
  if (auto* s = std::get_if<std::string>(&data_)) return *s;
  wrong_kind(*this, "string");
}

long long Value::as_long() const {
  if (auto* n = std::get_if<long long>(&data_)) return *n;
  if (auto* d = std::get_if<Decimal>(&data_); d && d->is_whole()) return d->to_long();
  wrong_kind(*this, "long");
}

Decimal Value::as_decimal() const {
  if (auto* d = std::get_if<Decimal>(&data_)) return *d;
  if (auto* n = std::get_if<long long>(&data_)) return Decimal(*n);
  wrong_kind(*this, "decimal");
}

Date Value::as_date() const {
  if (auto* d = std::get_if<Date>(&data_)) return *d;
  wrong_kind(*this, "date");
}

Time Value::as_time() const {
  if (auto* t = std::get_if<Time>(&data_)) return *t;
  wrong_kind(*this, "time");
}

DateTime Value::as_datetime() const {
  if (auto* dt = std::get_if<DateTime>(&data_)) return *dt;
  if (auto* d = std::get_if<Date>(&data_)) return DateTime{*d, Time{}};
  wrong_kind(*this, "datetime");
}

bool Value::as_bool() const {
  if (auto* b = std::get_if<bool>(&data_)) return *b;
  wrong_kind(*this, "boolean");
}

std::string Value::debug() const {
  if (is_null()) return "null";
  if (type_ == Type::String) return as_string();
  if (type_ == Type::Boolean) return as_bool() ? "true" : "false";
  if (type_ == Type::Decimal) return as_decimal().normalized().str();
  return totext(*this).as_string();
}

bool operator==(const Value& a, const Value& b) {
  bool same_family = a.type_ == b.type_ || (numeric(a.type_) && numeric(b.type_));
  if (!same_family || a.is_null() != b.is_null()) return false;
  if (a.is_null()) return true;
  if (numeric(a.type_)) return a.as_decimal() == b.as_decimal();
  return a.data_ == b.data_;
}

bool isnull(const Value& v) { return v.is_null(); }

bool is_missing_text(const Value& v) { return v.is_null() || (v.type() == Type::String && v.as_string().empty()); }

}  // namespace rt
