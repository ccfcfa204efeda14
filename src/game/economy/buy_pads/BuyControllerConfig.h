#pragma once

#include <vector>

#include "game/framework/core/BaseControllerConfig.h"

namespace game {

/// What the purchase sequence hands to every pad it sets up: stars per purchase, the
/// banknote's jump time, and the position from which the buying helper may offer itself.
class BuyControllerConfig : public BaseControllerConfig {
 public:
  int starsByPurchase = 2;
  float moneyJumpDuration = 0.3f;
  int buyingHelperOpenId = 10;

  static void Describe(engine::Schema<BuyControllerConfig>& config) {
    config.Base<BaseControllerConfig>()
        .Field("starsByPurchase", &BuyControllerConfig::starsByPurchase)
        .Field("moneyJumpDuration", &BuyControllerConfig::moneyJumpDuration)
        .Field("buyingHelperOpenId", &BuyControllerConfig::buyingHelperOpenId);
  }
};

/// Prices of the sequence's pads by their position; the last price serves every later one.
class BuyingManagerConfig : public BaseControllerConfig {
 public:
  std::vector<int> Prices;

  static void Describe(engine::Schema<BuyingManagerConfig>& config) {
    config.Base<BaseControllerConfig>().Field("Prices", &BuyingManagerConfig::Prices);
  }
};

}  // namespace game
