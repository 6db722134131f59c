#include "tests/seams/ancestor_faults.h"

#include <set>
#include <string>
#include <utility>

#include "outside/ancestor_hook.h"
#include "runtime/call_failed.h"

namespace outside {
namespace {

std::set<std::pair<std::string, rt::Event>>& armed() {
  static std::set<std::pair<std::string, rt::Event>> faults;
  return faults;
}

}  // namespace

void AncestorFaults::fail(std::string_view class_name, rt::Event e) {
  armed().emplace(class_name, e);
  set_ancestor_hook(&check);
}

void AncestorFaults::clear() {
  armed().clear();
  set_ancestor_hook(nullptr);
}

void AncestorFaults::check(std::string_view class_name, rt::Event e) {
  if (armed().contains({std::string(class_name), e})) {
    throw rt::CallFailed(std::string(class_name) + "." + rt::event_name(e) + " failed");
  }
}

}  // namespace outside
