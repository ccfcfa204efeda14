#pragma once

#include "engine/core/Signal.h"
#include "game/framework/core/BaseFeature.h"
#include "game/shelter/bots/IBotsSpeed.h"

namespace game {

/// The crew speed multiplier: one number for the whole run by which the bots that ask for it
/// scale their walking speed. The crew-speed offer raises it; nothing saves it, so every run
/// starts at 1.
class BotsSpeedFeature : public BaseFeature<>, public IBotsSpeed {
 public:
  /// Writing it directly reaches only bots made afterwards; running bots keep their speed.
  float SpeedModifier = 1;
  engine::Signal<> OnModifierChanged;

  /// Stores the multiplier and tells every listening bot to re-apply its speed.
  void SetSpeedModifier(float speedModifier);

  float CurrentSpeedModifier() const override { return SpeedModifier; }
  engine::Signal<>& ModifierChanged() override { return OnModifierChanged; }

  static void Describe(engine::Schema<BotsSpeedFeature>& feature) { feature.Base<BaseFeature<>>(); }
};

}  // namespace game
