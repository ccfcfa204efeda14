/*
 * Keeps a fill count and its maximum within the unsigned 32-bit range by doing the sums in signed
 * 64 bits and clamping the result, so neither draining nor overfilling wraps around. It also turns
 * a stat into repeated calls and runs the delayed firing, which uses `activated` as its guard.
 */
#include "game/kit/activators/ProgressCount.h"

#include <algorithm>
#include <limits>

#include "engine/core/Numbers.h"
#include "game/kit/activators/IStatSource.h"

namespace game {

int ProgressCount::residue() const {
  int64_t left = static_cast<int64_t>(MaxCapacity) - static_cast<int64_t>(capacity_);
  // With a maximum of 10 and a count of 12, `left` is -2 and the result is 0.
  return engine::SaturatingCast<int>(std::clamp<int64_t>(left, 0, MaxCapacity));
}

void ProgressCount::AddToCount(int64_t amount) {
  int64_t next = static_cast<int64_t>(capacity_) + amount;
  capacity_ = static_cast<uint32_t>(std::clamp<int64_t>(next, 0, std::numeric_limits<uint32_t>::max()));
}

void ProgressCount::AddToMax(int64_t amount) {
  int64_t next = static_cast<int64_t>(MaxCapacity) + amount;
  MaxCapacity = static_cast<uint32_t>(std::clamp<int64_t>(next, 0, std::numeric_limits<uint32_t>::max()));
}

void ProgressCount::RepeatForStat(engine::Transform* target, const std::function<void()>& addOne) const {
  engine::Handle<engine::Transform> held(target);
  auto whole = [&] { return engine::SaturatingCast<int>(ReadStat(held.Get(), StatName)); };
  int count = whole();
  if (count <= 0) return;
  int calls = 0;
  do {
    // If the stat starts at 3 and each call lowers it by one, the second call leaves 1, and 2 < 1
    // ends the loop after two calls.
    addOne();
    ++calls;
  } while (calls < whole());
}

engine::Task ProgressCount::FireWhenFull(engine::Component& owner, ProgressCount& count, double milliseconds,
                                         engine::Transform* target,
                                         std::function<void(engine::Transform*)> fire) {
  if (!count.isFull() || count.activated) co_return;
  count.activated = true;
  engine::Handle<engine::Transform> held(target);
  co_await engine::RealMilliseconds(milliseconds);
  engine::Transform* now = held.Get();
  // A null `target` is allowed and reaches `fire` as null.
  if (target != nullptr && now == nullptr) co_return;
  fire(now);
  (void)owner;
}

}  // namespace game
