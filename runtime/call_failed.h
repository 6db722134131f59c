// The one exception of the runtime: a call that fails as a call (a destroyed
// or missing object, a bad column name, a row out of range where the operation
// defines no result). The dispatcher catches it at the handler boundary, ends
// the event and records it; what the handler did before stays done.
#pragma once

#include <stdexcept>
#include <string>

namespace rt {

class CallFailed : public std::runtime_error {
 public:
  explicit CallFailed(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace rt
