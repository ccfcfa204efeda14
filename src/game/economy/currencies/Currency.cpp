/*
 * Picks a currency's sprite by scene name and falls back to a default one.
 */
#include "game/economy/currencies/Currency.h"

#include "engine/scene/World.h"

namespace game {

const std::string& Currency::GetSpriteForScene(std::string_view sceneName) const {
  for (const auto& pair : sceneSprites) {
    // The match is exact and the first one wins. The returned reference points into this asset, so
    // it must not outlive it.
    if (pair.sceneName == sceneName) return pair.sprite;
  }
  return defaultSprite;
}

const std::string& Currency::GetSpriteForCurrentScene(engine::World& world) const {
  return GetSpriteForScene(world.activeScene().name());
}

void Currency::Describe(engine::Schema<Currency>& currency) {
  currency.Field("Type", &Currency::Type)
      .Field("defaultSprite", &Currency::defaultSprite)
      .Field("IconScale", &Currency::IconScale)
      .Field("sceneSprites", &Currency::sceneSprites);
}

}  // namespace game
