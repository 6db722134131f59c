/*
 * Converts between runtime values and scenario words in both directions. Reading goes through
 * parse_as, which yields nothing when a word does not fit the type; value_of_type turns that into
 * a ScenarioError, while matches takes it as a mismatch. Writing goes through value_word, which
 * quotes strings where needed and leaves other types to value_text.
 */
#include "host/script/value_text.h"

#include <limits>
#include <optional>

#include "host/script/scenario_error.h"

namespace host::script {
namespace {

bool is_number(rt::Type t) { return t == rt::Type::Integer || t == rt::Type::Long || t == rt::Type::Decimal; }

// Only these exact lowercase spellings count; "True" is refused.
std::optional<bool> parse_bool(const std::string& s) {
  if (s == "true") return true;
  if (s == "false") return false;
  return std::nullopt;
}

template <typename T>
std::optional<rt::Value> as_value(const std::optional<T>& v) {
  if (!v) return std::nullopt;
  return rt::Value(*v);
}

// Every number is read as a Decimal and then narrowed: "2.5" fits only Decimal, and "3000000000"
// fits Long but not a 32-bit Integer.
std::optional<rt::Value> parse_number(const std::string& s, rt::Type type) {
  auto d = rt::Decimal::parse(s);
  if (!d) return std::nullopt;
  if (type == rt::Type::Decimal) return rt::Value(*d);
  if (!d->is_whole()) return std::nullopt;
  long long n = d->to_long();
  if (type == rt::Type::Long) return rt::Value(n);
  if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) return std::nullopt;
  return rt::Value(static_cast<int>(n));
}

std::optional<rt::Value> parse_as(const std::string& s, rt::Type type) {
  using rt::Type;
  switch (type) {
    case Type::String:
      return rt::Value(s);
    case Type::Integer:
    case Type::Long:
    case Type::Decimal:
      return parse_number(s, type);
    case Type::Date:
      return as_value(rt::parse_date(s));
    case Type::Time:
      return as_value(rt::parse_time(s));
    case Type::DateTime:
      return as_value(rt::parse_datetime(s));
    case Type::Boolean:
      return as_value(parse_bool(s));
  }
  return std::nullopt;
}

}  // namespace

std::string value_text(const rt::Value& v) {
  if (v.is_null()) return "null";
  if (v.type() == rt::Type::Boolean) return v.as_bool() ? "true" : "false";
  return v.debug();
}

rt::Value value_of_type(const Word& w, rt::Type type) {
  if (w.is_null()) return rt::Value::null(type);
  if (auto v = parse_as(w.text, type)) return *v;
  throw ScenarioError("\"" + w.text + "\" is not a " + rt::type_name(type));
}

bool matches(const rt::Value& actual, const Word& expected) {
  // Nulls are settled first: two nulls match, and a null on one side only never does.
  if (expected.is_null() || actual.is_null()) return expected.is_null() && actual.is_null();
  auto wanted = parse_as(expected.text, actual.type());
  if (!wanted) return false;
  // Numbers compare as decimals, so an actual 1.50 matches the word 1.5.
  if (is_number(actual.type())) return actual.as_decimal() == wanted->as_decimal();
  return actual == *wanted;
}

// A quoted "null" keeps its quotes, since bare it would read as a null. Inside quotes a line break
// becomes \n, and quotes and backslashes get a backslash before them, so the result stays on one
// line.
std::string word_text(const Word& w) {
  bool plain = !w.text.empty() && w.text.find_first_of(" \t\n\"#\\") == std::string::npos;
  if (plain && !(w.quoted && w.text == "null")) return w.text;
  std::string out = "\"";
  for (char c : w.text) {
    if (c == '"' || c == '\\' || c == '\n') out += '\\';
    out += c == '\n' ? 'n' : c;
  }
  return out + "\"";
}

std::string joined(const std::vector<std::string>& parts, std::string_view separator) {
  std::string out;
  // The separator goes before every part but the first: "a", "" and "b" with "," give "a,,b".
  for (size_t i = 0; i < parts.size(); ++i) out += (i ? std::string(separator) : "") + parts[i];
  return out;
}

std::string value_word(const rt::Value& v) {
  if (v.is_null() || v.type() != rt::Type::String) return value_text(v);
  // Passed as quoted, so the string "null" does not come out like a null value.
  return word_text({v.as_string(), true});
}

}  // namespace host::script
