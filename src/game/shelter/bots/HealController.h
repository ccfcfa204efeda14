#pragma once

#include "game/framework/core/BaseController.h"
#include "game/kit/activators/ProgressActivator.h"

namespace game {

/// The stun-recovery counter of a stunned hobo's pad.
class HealConfig : public BaseControllerConfig {
 public:
  int stunDifficulty = 600;
  bool autoHeal = true;
  int autoHealByTick = 1;

  static void Describe(engine::Schema<HealConfig>& config) {
    config.Base<BaseControllerConfig>()
        .Field("stunDifficulty", &HealConfig::stunDifficulty)
        .Field("autoHeal", &HealConfig::autoHeal)
        .Field("autoHealByTick", &HealConfig::autoHealByTick);
  }
};

/// Fills a stunned hobo's recovery pad by itself, a little every 0.1 s of game time, so that
/// an untended hobo walks on after a while; the player standing on it frees it sooner.
class HealController : public BaseController<HealConfig> {
 public:
  static constexpr double TickSeconds = 0.1;

  engine::Handle<ProgressActivator> stunPorggres;

  void OnCreated() override;
  void PhysicsStep(float dt);
  void HealTick();

  static void Describe(engine::Schema<HealController>& heal);

 private:
  const HealConfig& Settings() const;
  double _lastActivateTime = 0;
};

}  // namespace game
