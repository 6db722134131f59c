#include "runtime/value/text_pool.h"

#include <functional>

namespace rt {

Value TextPool::look_up(std::string_view text) {
  uint64_t hash = std::hash<std::string_view>()(text);
  if (slots_.empty()) slots_.resize(64);
  size_t mask = slots_.size() - 1;
  for (size_t i = hash & mask; slots_[i].text; i = (i + 1) & mask) {
    if (slots_[i].hash == hash && *slots_[i].text == text) {
      last_ = i;
      return slots_[i].value;
    }
  }
  Value value(text);
  if (count_ == kMaxTexts) forget();
  if (2 * (count_ + 1) > slots_.size()) grow();
  insert(hash, value);
  return value;
}

void TextPool::grow() {
  std::vector<Slot> old(slots_.size() * 2);
  old.swap(slots_);
  count_ = 0;
  for (Slot& slot : old) {
    if (slot.text) insert(slot.hash, slot.value);
  }
}

// A full pool starts over, so that it keeps the texts of the rows read lately.
void TextPool::forget() {
  for (Slot& slot : slots_) slot = Slot();
  count_ = 0;
}

void TextPool::insert(uint64_t hash, const Value& value) {
  size_t mask = slots_.size() - 1, i = hash & mask;
  while (slots_[i].text) i = (i + 1) & mask;
  slots_[i].hash = hash;
  slots_[i].value = value;
  slots_[i].text = &slots_[i].value.as_string();
  last_ = i;
  ++count_;
}

}  // namespace rt
