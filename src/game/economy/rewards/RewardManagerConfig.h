#pragma once

#include <memory>

#include "game/economy/rewards/RewardCalculateConfig.h"

namespace game {

/// The two formulas of a shelter's reward manager: the money bag and the beggar's reward.
class RewardManagerConfig : public BaseControllerConfig {
 public:
  std::shared_ptr<RewardCalculateConfig> MoneyBagRewardCalculate;
  std::shared_ptr<RewardCalculateConfig> BeggarRewardCalculate;

  static void Describe(engine::Schema<RewardManagerConfig>& config) {
    config.Base<BaseControllerConfig>()
        .Field("MoneyBagRewardCalculate", &RewardManagerConfig::MoneyBagRewardCalculate)
        .Field("BeggarRewardCalculate", &RewardManagerConfig::BeggarRewardCalculate);
  }
};

}  // namespace game
