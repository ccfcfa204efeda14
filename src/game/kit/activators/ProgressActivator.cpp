/*
 * Counts additions toward a capacity and activates the pad when it is full. Both Add forms raise
 * the count, invoke the OnAdd list, let Check fire if the pad is full, and raise the onAdd signal
 * last. With AutoReset the count may therefore already be back at 0 when onAdd is raised.
 */
#include "game/kit/activators/ProgressActivator.h"

#include "engine/core/Numbers.h"

namespace game {

// No object brought this amount, so the pad's own transform stands in as the activation target.
void ProgressActivator::Add(int value) {
  AddToCount(value);
  OnAdd.Invoke(value);
  Check(&transform());
  onAdd.Raise();
}

void ProgressActivator::Add(engine::Transform* target) {
  AddToCount(1);
  OnAdd.Invoke(1);
  Check(target);
  onAdd.Raise();
}

void ProgressActivator::Check(engine::Transform* target) {
  static_cast<void>(FireWhenFull(*this, *this, 10, target, [this](engine::Transform* value) {
    Activate(value);
    // Skipped when the activation raises the signal itself, so that listeners do not hear it
    // twice.
    if (!RaisesOnActivateItself()) onActivate.Raise();
    if (AutoReset) ResetProgress();
  }));
}

// Clears the activated flag along with the count and announces the reset last, when both are
// already in place.
void ProgressActivator::ResetProgress() {
  activated = false;
  SetCount(0);
  onReset.Raise();
}

void ProgressActivator::AddFromStat(engine::Transform* target) {
  engine::Handle<engine::Transform> held(target);
  // Each repeat resolves the handle again, since the lists run by one Add may destroy the target.
  RepeatForStat(target, [&] { Add(held.Get()); });
}

void ProgressActivator::SetMaxCapacity(int value) { MaxCapacity = engine::SaturatingCast<uint32_t>(value); }

// Sets the current count, not the limit, which is MaxCapacity. The saturating cast keeps a
// negative value from wrapping to a huge count.
void ProgressActivator::SetCapacity(int value) {
  SetCount(engine::SaturatingCast<uint32_t>(value));
  OnCapacitySetetd();
}

void ProgressActivator::Describe(engine::Schema<ProgressActivator>& pad) {
  pad.Base<NoRepActivator<engine::Transform*>>();
  DescribeCount(pad);
  pad.Field("OnAdd", &ProgressActivator::OnAdd)
      .Operation("Add", static_cast<void (ProgressActivator::*)(int)>(&ProgressActivator::Add))
      .Operation("Add", static_cast<void (ProgressActivator::*)(engine::Transform*)>(&ProgressActivator::Add))
      .Operation("AddFromStat", &ProgressActivator::AddFromStat)
      .Operation("isFull", &ProgressActivator::isFull)
      .Operation("residue", &ProgressActivator::residue)
      .Operation("GetMaxCapacity", &ProgressActivator::MaxCapacityValue)
      .Operation("SetMaxCapacity", &ProgressActivator::SetMaxCapacity)
      .Operation("IncreaseCapacity", &ProgressActivator::IncreaseCapacity)
      .Operation("ChangeMaxCapacityOn", &ProgressActivator::ChangeMaxCapacityOn)
      .Operation("SetCapacity", &ProgressActivator::SetCapacity)
      .Operation("PlayerEnter", &ProgressActivator::PlayerEnter)
      .Operation("PlayerExit", &ProgressActivator::PlayerExit)
      .Operation("ResetProgress", &ProgressActivator::ResetProgress);
}

}  // namespace game
