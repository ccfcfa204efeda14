/*
 * Puts the picture configured for the active scene on the image or label of its object. OnStart
 * applies it once and then listens for scene loads, which take the same path through Apply. Each
 * pass loads the configuration, finds the scene's record, picks the entry for moneyType and writes
 * it; if a step fails, the current picture stays.
 */
#include "game/economy/currency_bar/ChangeableCurrency.h"

#include "engine/content/Assets.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "game/economy/currency_bar/MoneySpriteConfig.h"
#include "game/framework/scene/SceneFeature.h"

namespace game {

void ChangeableCurrency::OnStart() {
  ApplyMoneySprite();
  // The test of sceneLoaded_ keeps a repeated start from adding a second listener.
  if (_sceneFeature != nullptr && !sceneLoaded_)
    sceneLoaded_ =
        _sceneFeature->OnSceneLoaded.AddOwned(engine::Handle<engine::Thing>(this), [this] { Apply(); });
}

void ChangeableCurrency::OnDestroyed() {
  if (_sceneFeature != nullptr && sceneLoaded_) _sceneFeature->OnSceneLoaded.Remove(sceneLoaded_);
  sceneLoaded_ = {};
}

// Returns a reference into the given record, so the result must not outlive it.
const std::string& ChangeableCurrency::Pick(const SceneMoneySprites& sprites, MoneyType type) {
  switch (type) {
    case MoneyType::TopPanel:
      return sprites.topPanel;
    case MoneyType::Single:
      return sprites.single;
    case MoneyType::SmallStack:
      return sprites.smallStack;
    case MoneyType::BigStack:
      return sprites.bigStack;
    case MoneyType::Pile:
      return sprites.pile;
    case MoneyType::MoneyBox:
      return sprites.moneyBox;
    case MoneyType::MoneyBoxRv:
      return sprites.moneyBoxRv;
  }
  // Reached only by a number outside the enum, which falls back to the top panel picture.
  return sprites.topPanel;
}

void ChangeableCurrency::ApplyMoneySprite() {
  auto* assets = world().services.Get<engine::Assets>();
  // Holds the configuration until the function returns; the record and the sprite name used below
  // are references into it.
  std::shared_ptr<MoneySpriteConfig> config =
      assets != nullptr ? assets->Load<MoneySpriteConfig>(resourcePath) : nullptr;
  if (!config) {
    engine::Log::Error("MoneySpriteConfig not found in Resources!");
    return;
  }
  const std::string& sceneName = world().activeScene().name();
  // Leaves before the lookup, so the boot scene does not log a missing record.
  if (sceneName == "LoadApp") return;
  const SceneMoneySprites* sprites = config->GetSpritesForScene(sceneName);
  if (sprites == nullptr) {
    engine::Log::Error("No money sprite config found for scene {}", sceneName);
    return;
  }
  const std::string& sprite = Pick(*sprites, moneyType);
  // A record can exist with one entry left blank: if pile is set and moneyBox is not, only objects
  // of kind MoneyBox stop here.
  if (sprite.empty()) {
    engine::Log::Error("Selected sprite is null. Check MoneySpriteConfig.");
    return;
  }
  // Pictures are images, or icons drawn as text where the interface shows them that way.
  if (auto* image = object().GetComponent<engine::ImageView>()) {
    // The image takes precedence; on an object with both components the label is left alone.
    image->sprite = sprite;
  } else if (auto* icon = object().GetComponent<engine::Label>()) {
    icon->SetText(sprite);
  } else {
    engine::Log::Error("MoneySpriteController requires either an Image or SpriteRenderer component!");
  }
}

void ChangeableCurrency::Describe(engine::Schema<ChangeableCurrency>& currency) {
  currency.Base<engine::Component>()
      .Field("moneyType", &ChangeableCurrency::moneyType)
      .Field("resourcePath", &ChangeableCurrency::resourcePath)
      .Operation("ApplyMoneySprite", &ChangeableCurrency::ApplyMoneySprite)
      .Operation("Apply", &ChangeableCurrency::Apply)
      .Service(&ChangeableCurrency::_sceneFeature);
}

}  // namespace game
