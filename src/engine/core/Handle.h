#pragma once

#include <cstdint>
#include <functional>
#include <type_traits>
#include <vector>

namespace engine {

class Thing;

/// The table behind weak handles. Each live object or component holds one slot; a slot's
/// generation changes when it is freed, so an old handle reads as none and never aliases
/// whatever takes the slot next. One table belongs to one world; the world makes its table
/// current on the thread while it exists.
class SlotTable {
 public:
  struct Slot {
    Thing* thing = nullptr;
    uint32_t generation = 1;
  };

  SlotTable();
  ~SlotTable();
  SlotTable(const SlotTable&) = delete;
  SlotTable& operator=(const SlotTable&) = delete;

  /// Takes a slot for `thing`; returns (slot index, generation).
  std::pair<uint32_t, uint32_t> Acquire(Thing* thing);
  void Release(uint32_t index);
  Thing* Resolve(uint32_t index, uint32_t generation) const {
    if (index >= slots_.size()) return nullptr;
    const Slot& slot = slots_[index];
    return slot.generation == generation ? slot.thing : nullptr;
  }
  size_t LiveCount() const { return slots_.size() - free_.size(); }

  static SlotTable* Current();

 private:
  std::vector<Slot> slots_;
  std::vector<uint32_t> free_;
  SlotTable* previous_;
};

/// Base of everything a handle can point at: objects, transforms and components.
class Thing {
 public:
  /// Takes a slot in the current world's table.
  Thing() { TakeSlot(); }
  Thing(const Thing&) = delete;
  Thing& operator=(const Thing&) = delete;
  virtual ~Thing();

  /// Visits the things that stand for the same object: the object, its transform and its
  /// components, until `visit` returns true. Lets a call meant for a transform accept the
  /// object or one of its components, as authored content often gives either.
  virtual void VisitRelated(const std::function<bool(Thing*)>& visit) { visit(this); }

  uint32_t SlotIndex() const { return slot_; }
  uint32_t Generation() const { return generation_; }
  bool HasSlot() const { return generation_ != 0; }

 protected:
  /// Frees the slot early: handles read as none from here on.
  void ReleaseSlot();

 private:
  void TakeSlot();

  uint32_t slot_ = 0;
  uint32_t generation_ = 0;
};

/// A weak reference to an object, transform or component. Reads as none once its target
/// is destroyed, still compares by identity afterwards, and never points at a later thing.
template <typename T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(const T* thing) {  // NOLINT: a handle is made from a pointer implicitly, like a pointer.
    if (thing != nullptr && thing->HasSlot()) {
      slot_ = thing->SlotIndex();
      generation_ = thing->Generation();
    }
  }
  Handle(const T& thing) : Handle(&thing) {}  // NOLINT
  template <typename U>
  requires(std::is_base_of_v<T, U> && !std::is_same_v<T, U>) Handle(const Handle<U>& other)
      : slot_(other.RawSlot()), generation_(other.RawGeneration()) {}  // NOLINT

  /// The target, or nullptr once it is destroyed (or for an empty handle).
  T* Get() const {
    if (generation_ == 0) return nullptr;
    const SlotTable* table = SlotTable::Current();
    if (table == nullptr) return nullptr;
    Thing* thing = table->Resolve(slot_, generation_);
    if constexpr (std::is_same_v<T, Thing>) {
      return thing;
    } else {
      return dynamic_cast<T*>(thing);
    }
  }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool IsAlive() const { return Get() != nullptr; }
  /// True for a handle that was never given a target (not for one whose target died).
  bool IsEmpty() const { return generation_ == 0; }

  template <typename U>
  Handle<U> As() const {
    Handle<U> result;
    if (dynamic_cast<U*>(static_cast<Thing*>(Get())) != nullptr)
      result = Handle<U>::FromRaw(slot_, generation_);
    return result;
  }

  friend bool operator==(const Handle& a, const Handle& b) {
    return a.slot_ == b.slot_ && a.generation_ == b.generation_;
  }
  friend bool operator<(const Handle& a, const Handle& b) {
    return a.slot_ != b.slot_ ? a.slot_ < b.slot_ : a.generation_ < b.generation_;
  }

  uint32_t RawSlot() const { return slot_; }
  uint32_t RawGeneration() const { return generation_; }
  static Handle FromRaw(uint32_t slot, uint32_t generation) {
    Handle handle;
    handle.slot_ = slot;
    handle.generation_ = generation;
    return handle;
  }

 private:
  uint32_t slot_ = 0;
  uint32_t generation_ = 0;
};

template <typename T>
bool operator==(const Handle<T>& handle, std::nullptr_t) {
  return !handle.IsAlive();
}

}  // namespace engine

template <typename T>
struct std::hash<engine::Handle<T>> {
  size_t operator()(const engine::Handle<T>& handle) const noexcept {
    return (static_cast<size_t>(handle.RawSlot()) << 32) ^ handle.RawGeneration();
  }
};
