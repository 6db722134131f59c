/*
 * Drops the command word of a parsed line and converts the words after it on request, so index 0
 * is the first argument and a badly written number or date comes to light when its command runs,
 * not when the form is matched.
 */
#include "host/script/arguments.h"

#include "host/script/scenario_error.h"
#include "host/script/value_text.h"

namespace host::script {

// begin() + 1 needs at least one word, which holds because the parser drops empty lines.
Arguments::Arguments(const ScenarioLine& line) : words_(line.words.begin() + 1, line.words.end()), line_(line.number) {}

rt::Value Arguments::value(size_t i) const {
  const Word& w = word(i);
  return w.is_null() ? rt::Value::null(rt::Type::String) : rt::Value(w.text);
}

long Arguments::number(size_t i, const char* what) const {
  auto d = rt::Decimal::parse(text(i));
  if (!d || !d->is_whole()) throw ScenarioError(std::string(what) + " must be a whole number, not \"" + text(i) + "\"");
  return static_cast<long>(d->to_long());
}

rt::Date Arguments::date(size_t i) const {
  auto d = rt::parse_date(text(i));
  if (!d) throw ScenarioError("\"" + text(i) + "\" is not a date YYYY-MM-DD");
  return *d;
}

std::string Arguments::rest(size_t i) const {
  std::vector<std::string> texts;
  for (; i < size(); ++i) texts.push_back(text(i));
  return joined(texts, " ");
}

}  // namespace host::script
