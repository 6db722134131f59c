/*
 * Keeps one map from name to definition, which register_object fills by address and find_object
 * reads.
 */
#include "runtime/dw/registry.h"

#include <map>
#include <string>

namespace rt::dw {

namespace {

// Built on first call, so registration may run during static initialization; std::less<> lets find
// take a string_view.
std::map<std::string, const Definition*, std::less<>>& objects() {
  static std::map<std::string, const Definition*, std::less<>> by_name;
  return by_name;
}

}  // namespace

void register_object(const Definition& def) { objects()[def.name] = &def; }

const Definition* find_object(std::string_view name) {
  auto it = objects().find(name);
  return it == objects().end() ? nullptr : it->second;
}

}  // namespace rt::dw
