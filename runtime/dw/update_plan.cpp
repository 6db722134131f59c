/*
 * Renders statements as text, walking each shape's binds in parameter order and taking every value
 * from the row through bind_value().
 */
#include "runtime/dw/update_plan.h"

namespace rt::dw {

std::string PlannedStatement::text() const {
  std::string out = shape->sql;
  for (size_t i = 0; i < shape->binds.size(); ++i) {
    out += i == 0 ? " | " : ", ";
    out += bind_value(i).debug();
  }
  return out;
}

std::string UpdatePlan::text() const {
  std::string out;
  for (const auto& s : statements) {
    if (!out.empty()) out += '\n';
    out += s.text();
  }
  return out;
}

}  // namespace rt::dw
