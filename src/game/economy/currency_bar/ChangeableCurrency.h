#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace game {

class SceneFeature;
struct SceneMoneySprites;

/// A money picture that follows the shelter: it takes the picture of its kind from the money
/// picture configuration for the active scene when it starts and after every scene load. The
/// boot scene keeps the authored picture.
class ChangeableCurrency : public engine::Component {
 public:
  enum class MoneyType {
    TopPanel = 0,
    Single = 1,
    SmallStack = 2,
    BigStack = 3,
    Pile = 4,
    MoneyBox = 5,
    MoneyBoxRv = 6
  };

  MoneyType moneyType = MoneyType::TopPanel;
  std::string resourcePath = "Configs/MoneySpriteConfig";

  void ApplyMoneySprite();
  void Apply() { ApplyMoneySprite(); }

  void OnStart() override;
  void OnDestroyed() override;

  static void Describe(engine::Schema<ChangeableCurrency>& currency);

 private:
  static const std::string& Pick(const SceneMoneySprites& sprites, MoneyType type);

  SceneFeature* _sceneFeature = nullptr;
  engine::Connection sceneLoaded_;
};

constexpr auto EnumNames(ChangeableCurrency::MoneyType) {
  return std::array<std::string_view, 7>{"TopPanel", "Single",   "SmallStack", "BigStack",
                                         "Pile",     "MoneyBox", "MoneyBoxRv"};
}

}  // namespace game
