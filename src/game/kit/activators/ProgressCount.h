#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/async/Task.h"
#include "engine/core/Signal.h"
#include "engine/reflect/Schema.h"
#include "engine/scene/Component.h"

namespace game {

/// The count that the fill-to-activate pads share: how full they are, when they are full, and
/// the delayed firing once they are. The firing is scheduled once (`activated` is set before
/// the wait), so a pad ticked on every physics step still fires once.
class ProgressCount {
 public:
  bool AutoReset = false;
  uint32_t MaxCapacity = 0;
  std::string StatName;
  bool activated = false;
  engine::Signal<> onAdd;
  engine::Signal<> onReset;

  uint32_t capacity() const { return capacity_; }
  /// MaxCapacity minus the count, never below 0.
  int residue() const;
  bool isFull() const { return capacity_ >= MaxCapacity; }
  uint32_t GetMaxCapacity() const { return MaxCapacity; }

  template <typename T>
  static void DescribeCount(engine::Schema<T>& schema) {
    schema.Field("AutoReset", &ProgressCount::AutoReset)
        .Field("MaxCapacity", &ProgressCount::MaxCapacity)
        .Field("capacity", &ProgressCount::capacity_)
        .Field("StatName", &ProgressCount::StatName);
  }

 protected:
  /// Adds to the count; a negative amount stops at 0, a large one at the largest count.
  void AddToCount(int64_t amount);
  void SetCount(uint32_t count) { capacity_ = count; }
  void AddToMax(int64_t amount);
  /// Calls `addOne` once, then again while fewer calls were made than the whole part of the
  /// stat, which is read again after each call (the object may change while it gives).
  void RepeatForStat(engine::Transform* target, const std::function<void()>& addOne) const;
  /// When full and not yet activated: marks it activated, waits `milliseconds` of real time
  /// and runs `fire` with the target (skipped when a given target is gone by then).
  static engine::Task FireWhenFull(engine::Component& owner, ProgressCount& count, double milliseconds,
                                   engine::Transform* target, std::function<void(engine::Transform*)> fire);

  uint32_t capacity_ = 0;
};

}  // namespace game
