/*
 * Runs a pad with a single count shared by all objects that fill it and a maximum taken from its
 * configuration. Add raises the count and passes the object to Check, which hands the delayed
 * firing to FireWhenFull. With a capacity of 3, two ticks from one object and one from another
 * fill it.
 */
#include "game/kit/activators/DirectedProgressActivator.h"

#include "engine/core/Log.h"

namespace game {

void DirectedProgressActivator::SetUp() {
  if (config) {
    MaxCapacity = engine::SaturatingCast<uint32_t>(config->Capacity);
  } else {
    // Without a configuration, MaxCapacity keeps the value it already had.
    engine::Log::Warning("[DirectedProgressActivator] Config is not found in activator, capacity is default");
  }
}

void DirectedProgressActivator::Add(engine::Transform* target) {
  AddToCount(1);
  Check(target);
  onAdd.Raise();
}

void DirectedProgressActivator::Check(engine::Transform* target) {
  static_cast<void>(FireWhenFull(*this, *this, 100, target, [this](engine::Transform* value) {
    // The list runs before the reset, so it still sees the full count. Without AutoReset, the pad
    // keeps its count until ResetProgress or SetCapacity changes it.
    Activate(value);
    if (AutoReset) ResetProgress();
  }));
}

void DirectedProgressActivator::ResetProgress() {
  activated = false;
  SetCount(0);
  onReset.Raise();
}

void DirectedProgressActivator::AddFromStat(engine::Transform* target) {
  // A listener may destroy the object between ticks, so each Add gets a fresh lookup. The lambda
  // refers to this local handle and must not outlive the call.
  engine::Handle<engine::Transform> held(target);
  RepeatForStat(target, [&] { Add(held.Get()); });
}

void DirectedProgressActivator::Describe(engine::Schema<DirectedProgressActivator>& pad) {
  pad.Base<BaseController<ProgressActivatorConfig>>();
  DescribeCount(pad);
  // SetCapacity sets the current count, while SetMaxCapacity sets the maximum.
  pad.Field("Action", &DirectedProgressActivator::Action)
      .Field("isWhaitToSliderValue", &DirectedProgressActivator::isWhaitToSliderValue)
      .Operation("Add", &DirectedProgressActivator::Add)
      .Operation("AddFromStat", &DirectedProgressActivator::AddFromStat)
      .Operation("isFull", &DirectedProgressActivator::isFull)
      .Operation("GetMaxCapacity", &DirectedProgressActivator::GetMaxCapacity)
      .Operation("SetMaxCapacity", &DirectedProgressActivator::SetMaxCapacity)
      .Operation("SetCapacity", &DirectedProgressActivator::SetCapacity)
      .Operation("PlayerEnter", &DirectedProgressActivator::PlayerEnter)
      .Operation("PlayerExit", &DirectedProgressActivator::PlayerExit)
      .Operation("Activate", &DirectedProgressActivator::Activate)
      .Operation("ResetProgress", &DirectedProgressActivator::ResetProgress);
}

}  // namespace game
