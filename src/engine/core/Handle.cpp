/*
 * Hands out table slots and ties each slot to the lifetime of its Thing. A new table becomes the
 * thread's current one and its destructor puts the previous one back, so nested tables must end in
 * reverse order.
 */
#include "engine/core/Handle.h"

namespace engine {
namespace {
thread_local SlotTable* current = nullptr;
}

SlotTable::SlotTable() : previous_(current) {
  current = this;
  slots_.reserve(1024);
}

SlotTable::~SlotTable() { current = previous_; }

SlotTable* SlotTable::Current() { return current; }

std::pair<uint32_t, uint32_t> SlotTable::Acquire(Thing* thing) {
  uint32_t index;
  if (!free_.empty()) {
    index = free_.back();
    free_.pop_back();
  } else {
    index = static_cast<uint32_t>(slots_.size());
    slots_.push_back({});
  }
  slots_[index].thing = thing;
  return {index, slots_[index].generation};
}

void SlotTable::Release(uint32_t index) {
  Slot& slot = slots_[index];
  slot.thing = nullptr;
  // Generation 0 marks an empty handle, so it is skipped when the counter wraps.
  if (++slot.generation == 0) slot.generation = 1;
  free_.push_back(index);
}

Thing::~Thing() { ReleaseSlot(); }

void Thing::TakeSlot() {
  if (HasSlot()) return;
  SlotTable* table = SlotTable::Current();
  // Without a table the Thing keeps generation 0, and handles made from it are empty.
  if (table == nullptr) return;
  auto [index, generation] = table->Acquire(this);
  slot_ = index;
  generation_ = generation;
}

void Thing::ReleaseSlot() {
  if (!HasSlot()) return;
  if (SlotTable* table = SlotTable::Current()) table->Release(slot_);
  // Makes a second call do nothing, as when the destructor follows an early release.
  generation_ = 0;
}

}  // namespace engine
