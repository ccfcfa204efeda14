/*
 * Describes the money picture records for reflection and finds the record of a scene by name.
 */
#include "game/economy/currency_bar/MoneySpriteConfig.h"

namespace game {

void SceneMoneySprites::Describe(engine::Schema<SceneMoneySprites>& sprites) {
  sprites.Field("sceneName", &SceneMoneySprites::sceneName)
      .Field("topPanel", &SceneMoneySprites::topPanel)
      .Field("single", &SceneMoneySprites::single)
      .Field("smallStack", &SceneMoneySprites::smallStack)
      .Field("bigStack", &SceneMoneySprites::bigStack)
      .Field("pile", &SceneMoneySprites::pile)
      .Field("moneyBox", &SceneMoneySprites::moneyBox)
      .Field("moneyBoxRv", &SceneMoneySprites::moneyBoxRv);
}

// Compares whole names, case included. The pointer refers to an element of sceneSprites, so it is
// valid only while the configuration lives and that list is not changed.
const SceneMoneySprites* MoneySpriteConfig::GetSpritesForScene(std::string_view sceneName) const {
  for (const auto& sprites : sceneSprites) {
    if (sprites.sceneName == sceneName) return &sprites;
  }
  return nullptr;
}

void MoneySpriteConfig::Describe(engine::Schema<MoneySpriteConfig>& config) {
  config.Base<BaseControllerConfig>().Field("sceneSprites", &MoneySpriteConfig::sceneSprites);
}

}  // namespace game
