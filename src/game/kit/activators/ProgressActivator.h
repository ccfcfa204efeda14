#pragma once

#include "engine/scene/EventList.h"
#include "game/kit/activators/ActivatorBase.h"
#include "game/kit/activators/ProgressCount.h"

namespace game {

/// A fill-to-activate pad: counts up by one per tick (or by a given amount) and, once the
/// count reaches `MaxCapacity`, fires its lists 10 ms of real time later, once, with the object
/// that filled it. With `AutoReset` it empties after firing; otherwise it stays full and
/// activated until `ResetProgress`. The count may pass the maximum; it never goes below 0.
class ProgressActivator : public NoRepActivator<engine::Transform*>, public ProgressCount {
 public:
  /// The amount just added.
  engine::EventList<int> OnAdd;
  engine::Signal<> onActivate;
  /// The last object that walked onto the pad; kept for subclasses.
  engine::Handle<engine::Transform> player;

  using NoRepActivator<engine::Transform*>::Check;
  virtual void OnCapacitySetetd() {}
  virtual void PlayerExit(engine::Transform*) {}
  virtual void Add(int value);
  virtual void Add(engine::Transform* target);
  virtual void ResetProgress();

  void AddFromStat(engine::Transform* target);
  int MaxCapacityValue() const { return engine::SaturatingCast<int>(MaxCapacity); }
  void SetMaxCapacity(int value);
  void IncreaseCapacity(int value) { AddToMax(value); }
  void ChangeMaxCapacityOn(int value) { AddToMax(value); }
  void SetCapacity(int value);
  void PlayerEnter(engine::Transform* target) { player = target; }

  static void Describe(engine::Schema<ProgressActivator>& pad);

 protected:
  /// The fullness check: schedules the firing for `target` when full and not yet activated.
  virtual void Check(engine::Transform* target);
  /// A subclass that raises `onActivate` inside its own `Activate` says so here.
  virtual bool RaisesOnActivateItself() const { return false; }
};

/// The clearing pad: a distinct kind of pad that other components look for.
class ClearActivator : public ProgressActivator {
 public:
  static void Describe(engine::Schema<ClearActivator>& pad) { pad.Base<ProgressActivator>(); }
};

}  // namespace game
