// The texts of one column of a result, each held once: a text read again is
// a copy of the value first read with it, sharing its characters, so the
// lines of a long result that repeat a code, a name or a header take no room
// of their own for it. The pool holds a bounded number of texts and starts
// over when full, so that a column whose texts keep changing costs it no more
// than that and still shares what its rows repeat lately; the text read last
// is tried first, as consecutive lines of a bill repeat its header.
// The caller owns the pool; the values it gives are independent of it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/value/value.h"

namespace rt {

class TextPool {
 public:
  Value value_of(std::string_view text) {
    if (!slots_.empty() && slots_[last_].text && *slots_[last_].text == text) return slots_[last_].value;
    return look_up(text);
  }

 private:
  static constexpr size_t kMaxTexts = 16384;

  struct Slot {
    uint64_t hash = 0;
    const std::string* text = nullptr;  // the value's own characters; null: a free slot
    Value value = Value::null(Type::String);
  };

  Value look_up(std::string_view text);
  void grow();
  void forget();
  void insert(uint64_t hash, const Value& value);

  // Open addressing, at most half full; the size is a power of two.
  std::vector<Slot> slots_;
  size_t count_ = 0;
  size_t last_ = 0;  // the slot read last
};

}  // namespace rt
