#pragma once

#include "engine/scene/EventList.h"
#include "game/framework/core/BaseController.h"
#include "game/framework/core/BaseControllerConfig.h"
#include "game/kit/activators/ProgressCount.h"

namespace game {

/// How many ticks a directed pad needs.
class ProgressActivatorConfig : public BaseControllerConfig {
 public:
  int Capacity = 0;

  static void Describe(engine::Schema<ProgressActivatorConfig>& config) {
    config.Base<BaseControllerConfig>().Field("Capacity", &ProgressActivatorConfig::Capacity);
  }
};

/// The reception pad of a need-service zone: a progress pad whose maximum comes from its
/// configuration, that fires one list 100 ms of real time after it is full.
class DirectedProgressActivator : public BaseController<ProgressActivatorConfig>, public ProgressCount {
 public:
  engine::EventList<engine::Transform*> Action;
  /// Kept with the scene; nothing reads it.
  bool isWhaitToSliderValue = false;
  engine::Handle<engine::Transform> Player;

  void OnStart() override { SetUp(); }

  virtual void Add(engine::Transform* target);
  virtual void ResetProgress();
  void AddFromStat(engine::Transform* target);
  void SetMaxCapacity(int value) { MaxCapacity = engine::SaturatingCast<uint32_t>(value); }
  void SetCapacity(int value) { SetCount(engine::SaturatingCast<uint32_t>(value)); }
  void PlayerEnter(engine::Transform* target) { Player = target; }
  void PlayerExit(engine::Transform*) { Player = nullptr; }
  void Activate(engine::Transform* target) { Action.Invoke(target); }

  static void Describe(engine::Schema<DirectedProgressActivator>& pad);

 protected:
  /// Run before the first frame: the configured maximum replaces the authored one.
  virtual void SetUp();
  virtual void Check(engine::Transform* target);
};

}  // namespace game
