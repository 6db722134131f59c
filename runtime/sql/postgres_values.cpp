#include "runtime/sql/postgres_values.h"

namespace rt::sql {
namespace {

// The OIDs of the built-in types read here, fixed by the server's catalog.
enum : ServerType {
  kBool = 16,
  kInt8 = 20,
  kInt2 = 21,
  kInt4 = 23,
  kNumeric = 1700,
  kDate = 1082,
  kTime = 1083,
  kTimestamp = 1114,
};

bool integer_type(ServerType type) { return type == kInt8 || type == kInt2 || type == kInt4; }

// A NUMERIC with more places than a decimal holds (a quotient, an average)
// rounded half away from zero to the places it holds.
std::optional<Decimal> rounded_to_max_scale(std::string_view text) {
  size_t point = text.find('.');
  if (point == std::string_view::npos || text.size() - point - 1 <= Decimal::kMaxScale) return std::nullopt;
  auto kept = Decimal::parse(text.substr(0, point + 1 + Decimal::kMaxScale));
  char next = text[point + 1 + Decimal::kMaxScale];
  if (!kept || next < '0' || next > '9') return std::nullopt;
  if (next < '5') return kept;
  Decimal unit = Decimal::from_parts(text.front() == '-' ? -1 : 1, Decimal::kMaxScale);
  return *kept + unit;
}

std::optional<Decimal> number_of(std::string_view text) {
  auto d = Decimal::parse(text);
  if (!d) d = rounded_to_max_scale(text);
  return d ? std::optional(d->normalized()) : std::nullopt;
}

std::string canonical_text(std::string_view text, ServerType type) {
  std::optional<std::string> converted = converted_text(text, type);
  return converted ? std::move(*converted) : std::string(text);
}

Value typed_number(const Decimal& d, Type as) {
  switch (as) {
    case Type::Decimal:
      return d;
    case Type::Boolean:
      return d != Decimal(0);
    case Type::Integer:
      return static_cast<int>(d.to_long());
    default:
      return d.to_long();
  }
}

// A moment read straight from the server's text (a TIMESTAMP, DATE or TIME
// as the server prints it, or a text in the canonical forms).
Value moment_of(std::string_view text, Type as) {
  if (as == Type::Time) {
    if (auto t = parse_time(text)) return *t;
    auto dt = parse_datetime(text);
    return dt ? Value(dt->time) : Value::null(Type::Time);
  }
  auto dt = parse_datetime(text);
  if (!dt) return as == Type::Date ? todate(Value(text)) : Value::null(as);
  return as == Type::Date ? Value(dt->date) : Value(*dt);
}

}  // namespace

bool bound_text(const Value& v, std::string& text) {
  if (v.is_null()) return false;
  switch (v.type()) {
    case Type::String:
      text = v.as_string();
      break;
    case Type::Integer:
    case Type::Long:
      text = std::to_string(v.as_long());
      break;
    case Type::Decimal:
      text = v.as_decimal().str();
      break;
    case Type::Boolean:
      text.assign(1, v.as_bool() ? '1' : '0');
      break;
    default:
      text = totext(v).as_string();
  }
  return true;
}

std::optional<std::string> converted_text(std::string_view text, ServerType type) {
  switch (type) {
    case kTimestamp: {
      auto dt = parse_datetime(text);
      return dt ? std::optional(to_canonical(*dt)) : std::nullopt;
    }
    case kTime: {
      auto t = parse_time(text);
      return t ? std::optional(to_canonical(*t)) : std::nullopt;
    }
    case kNumeric: {
      auto d = number_of(text);
      return d ? std::optional(d->str()) : std::nullopt;
    }
    case kBool:
      return text == "t" ? "1" : "0";
    default:
      return std::nullopt;
  }
}

// Each kind is read from the server's text itself: a column is read once per
// row of every retrieve.
Value read_server_text(std::string_view text, ServerType type, Type as) {
  switch (as) {
    case Type::String:
      return canonical_text(text, type);
    case Type::Date:
    case Type::DateTime:
    case Type::Time:
      return moment_of(text, as);
    default: {
      if (type == kBool) return typed_number(Decimal(text == "t" ? 1 : 0), as);
      auto d = number_of(text);
      return d ? typed_number(*d, as) : Value::null(as);
    }
  }
}

Value read_server_natural(std::string_view text, ServerType type) {
  if (integer_type(type)) return read_server_text(text, type, Type::Long);
  if (type == kNumeric) return read_server_text(text, type, Type::Decimal);
  return canonical_text(text, type);
}

}  // namespace rt::sql
