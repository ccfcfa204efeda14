#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/framework/core/BaseControllerConfig.h"

namespace game {

/// The money pictures of one shelter, one for each place money is shown.
struct SceneMoneySprites {
  std::string sceneName;
  std::string topPanel;
  std::string single;
  std::string smallStack;
  std::string bigStack;
  std::string pile;
  std::string moneyBox;
  std::string moneyBoxRv;

  static void Describe(engine::Schema<SceneMoneySprites>& sprites);
};

/// The money pictures of every shelter ("Configs/MoneySpriteConfig").
class MoneySpriteConfig : public BaseControllerConfig {
 public:
  std::vector<SceneMoneySprites> sceneSprites;

  /// The first record of that scene, or nullptr.
  const SceneMoneySprites* GetSpritesForScene(std::string_view sceneName) const;

  static void Describe(engine::Schema<MoneySpriteConfig>& config);
};

}  // namespace game
