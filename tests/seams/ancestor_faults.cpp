#include "tests/seams/ancestor_faults.h"

#include <set>
#include <string>
#include <utility>

#include "runtime/call_failed.h"

namespace outside {
namespace {

std::set<std::pair<std::string, rt::Event>>& armed() {
  static std::set<std::pair<std::string, rt::Event>> faults;
  return faults;
}

}  // namespace

void AncestorFaults::fail(std::string_view class_name, rt::Event e) { armed().emplace(class_name, e); }

void AncestorFaults::clear() { armed().clear(); }

// The class's own handler runs first: the outside handlers do nothing a test
// could see, and only a class that has one can fail.
std::optional<long> AncestorFaults::run(rt::ui::Control& c, rt::Event e, const rt::EventArgs& a) {
  std::optional<long> result = c.ancestor(e, a);
  if (result && armed().contains({c.class_name(), e})) {
    throw rt::CallFailed(std::string(c.class_name()) + "." + rt::event_name(e) + " failed");
  }
  return result;
}

}  // namespace outside
