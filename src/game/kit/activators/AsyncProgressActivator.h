#pragma once

#include <map>

#include "game/kit/activators/ActivatorBase.h"
#include "game/kit/activators/ProgressCount.h"

namespace game {

/// A pad that keeps one count per filling object and fires for each object once its own
/// count reaches the maximum. Objects stay known to it for its lifetime.
class AsyncProgressActivator : public NoRepActivator<engine::Transform*>, public ProgressCount {
 public:
  engine::Handle<engine::Transform> player;

  virtual bool isFull(engine::Transform* target) const;
  virtual void Add(engine::Transform* target);
  virtual void ResetProgress(engine::Transform* target);
  void AddFromStat(engine::Transform* target);
  void SetMaxCapacity(int value) { MaxCapacity = engine::SaturatingCast<uint32_t>(value); }
  void IncreaseCapacity(int value) { AddToMax(value); }
  void ChangeMaxCapacityOn(int value) { AddToMax(value); }
  void PlayerEnter(engine::Transform* target) { player = target; }
  void PlayerExit(engine::Transform*) {}
  int CountOf(engine::Transform* target) const;

  static void Describe(engine::Schema<AsyncProgressActivator>& pad);

 protected:
  virtual void Check(engine::Transform* target);
  using NoRepActivator<engine::Transform*>::Check;

 private:
  engine::Task FireFor(engine::Handle<engine::Transform> target);

  std::map<engine::Handle<engine::Transform>, int> counts_;
  std::map<engine::Handle<engine::Transform>, bool> individualActivated;
};

}  // namespace game
