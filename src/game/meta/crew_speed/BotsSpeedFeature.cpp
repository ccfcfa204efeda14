/*
 * Stores the multiplier before raising the signal, so listeners read the new value.
 */
#include "game/meta/crew_speed/BotsSpeedFeature.h"

namespace game {

void BotsSpeedFeature::SetSpeedModifier(float speedModifier) {
  SpeedModifier = speedModifier;
  if (!OnModifierChanged.Empty()) OnModifierChanged.Raise();
}

}  // namespace game
