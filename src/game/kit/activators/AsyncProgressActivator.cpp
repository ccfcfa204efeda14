/*
 * Counts additions separately for each object and, once an object's own count reaches MaxCapacity,
 * activates the pad for it after a 10 ms real-time wait. Add feeds Check, which sets the object's
 * flag in individualActivated and starts FireFor. That flag holds until ResetProgress clears it,
 * so an object fires once per fill.
 */
#include "game/kit/activators/AsyncProgressActivator.h"

#include <limits>

namespace game {

bool AsyncProgressActivator::isFull(engine::Transform* target) const {
  auto it = counts_.find(engine::Handle<engine::Transform>(target));
  // Compared as 64-bit values so that a maximum above the int range doesn't turn negative. An
  // object that was never added isn't full, even with a maximum of 0.
  return it != counts_.end() && static_cast<int64_t>(it->second) >= static_cast<int64_t>(MaxCapacity);
}

int AsyncProgressActivator::CountOf(engine::Transform* target) const {
  auto it = counts_.find(engine::Handle<engine::Transform>(target));
  return it == counts_.end() ? 0 : it->second;
}

void AsyncProgressActivator::Add(engine::Transform* target) {
  engine::Handle<engine::Transform> key(target);
  int& count = counts_[key];
  individualActivated.try_emplace(key, false);
  if (count < std::numeric_limits<int>::max()) ++count;
  Check(target);
  onAdd.Raise();
}

void AsyncProgressActivator::Check(engine::Transform* target) {
  engine::Handle<engine::Transform> key(target);
  if (!isFull(target) || individualActivated[key]) return;
  // Set before the wait, so further additions can't start a second firing. With MaxCapacity 3, the
  // third Add starts FireFor; a fourth during the wait makes the count 4, and AutoReset then drops
  // it to 0.
  individualActivated[key] = true;
  static_cast<void>(FireFor(key));
}

engine::Task AsyncProgressActivator::FireFor(engine::Handle<engine::Transform> target) {
  co_await engine::RealMilliseconds(10);
  // The object may be gone after the wait, so it is looked up again through its handle.
  engine::Transform* value = target.Get();
  if (value == nullptr) co_return;
  Activate(value);
  if (AutoReset) ResetProgress(value);
}

void AsyncProgressActivator::ResetProgress(engine::Transform* target) {
  engine::Handle<engine::Transform> key(target);
  counts_[key] = 0;
  individualActivated[key] = false;
  onReset.Raise();
}

void AsyncProgressActivator::AddFromStat(engine::Transform* target) {
  // Each repeat resolves the handle anew, since listeners run by one Add may destroy the object.
  engine::Handle<engine::Transform> held(target);
  RepeatForStat(target, [&] { Add(held.Get()); });
}

void AsyncProgressActivator::Describe(engine::Schema<AsyncProgressActivator>& pad) {
  pad.Base<NoRepActivator<engine::Transform*>>();
  DescribeCount(pad);
  pad.Operation("Add", &AsyncProgressActivator::Add)
      .Operation("AddFromStat", &AsyncProgressActivator::AddFromStat)
      .Operation("isFull", static_cast<bool (AsyncProgressActivator::*)(engine::Transform*) const>(
                               &AsyncProgressActivator::isFull))
      .Operation("ResetProgress", &AsyncProgressActivator::ResetProgress)
      .Operation("GetMaxCapacity", &AsyncProgressActivator::GetMaxCapacity)
      .Operation("SetMaxCapacity", &AsyncProgressActivator::SetMaxCapacity)
      .Operation("IncreaseCapacity", &AsyncProgressActivator::IncreaseCapacity)
      .Operation("ChangeMaxCapacityOn", &AsyncProgressActivator::ChangeMaxCapacityOn)
      .Operation("PlayerEnter", &AsyncProgressActivator::PlayerEnter)
      .Operation("PlayerExit", &AsyncProgressActivator::PlayerExit);
}

}  // namespace game
