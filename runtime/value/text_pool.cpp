#include "runtime/value/text_pool.h"

#include <functional>

namespace rt {

Value TextPool::value_of(std::string_view text) {
  if (!slots_.empty() && !slots_[last_].value.is_null() && slots_[last_].value.as_string() == text) {
    return slots_[last_].value;
  }
  uint64_t hash = std::hash<std::string_view>()(text);
  if (slots_.empty()) slots_.resize(64);
  size_t mask = slots_.size() - 1;
  for (size_t i = hash & mask; !slots_[i].value.is_null(); i = (i + 1) & mask) {
    if (slots_[i].hash == hash && slots_[i].value.as_string() == text) {
      last_ = i;
      return slots_[i].value;
    }
  }
  Value value(text);
  if (count_ < kMaxTexts) {
    if (2 * (count_ + 1) > slots_.size()) grow();
    insert(hash, value);
  }
  return value;
}

void TextPool::grow() {
  std::vector<Slot> old(slots_.size() * 2);
  old.swap(slots_);
  count_ = 0;
  for (Slot& slot : old) {
    if (!slot.value.is_null()) insert(slot.hash, slot.value);
  }
}

void TextPool::insert(uint64_t hash, const Value& value) {
  size_t mask = slots_.size() - 1, i = hash & mask;
  while (!slots_[i].value.is_null()) i = (i + 1) & mask;
  slots_[i] = {hash, value};
  last_ = i;
  ++count_;
}

}  // namespace rt
