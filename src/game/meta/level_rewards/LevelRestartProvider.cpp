/*
 * Passes a reset on to the level feature, and exposes it by name as an operation; without that
 * service the call does nothing.
 */
#include "game/meta/level_rewards/LevelRestartProvider.h"

#include "game/economy/star_level/LevelFeature.h"

namespace game {

void LevelRestartProvider::ResetLevel() {
  if (_levelFeature != nullptr) _levelFeature->ResetLevel();
}

void LevelRestartProvider::Describe(engine::Schema<LevelRestartProvider>& provider) {
  provider.Base<engine::Component>().Service(&LevelRestartProvider::_levelFeature);
  provider.Operation("ResetLevel", &LevelRestartProvider::ResetLevel);
}

}  // namespace game
