#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/reflect/Schema.h"
#include "game/framework/core/BaseControllerConfig.h"
#include "game/framework/core/Enums.h"
#include "game/framework/popups/BasePopupModel.h"

namespace game {

/// How the daily-reward popup moves the calendar when it opens.
enum class DailyRewardInitType { ResetProgress = 0, UnlockNextReward = 1 };
constexpr auto EnumNames(DailyRewardInitType) {
  return std::array<std::string_view, 2>{"ResetProgress", "UnlockNextReward"};
}

/// The model of the daily-reward popup: start the calendar over, or offer the next day's pad.
class DailyRewardsPopupModel : public BasePopupModel {
 public:
  DailyRewardInitType dailyRewardInitType = DailyRewardInitType::UnlockNextReward;

  static void Describe(engine::Schema<DailyRewardsPopupModel>& model) {
    model.Base<BasePopupModel>().Field("dailyRewardInitType", &DailyRewardsPopupModel::dailyRewardInitType);
  }
};

/// What one day's pad pays: for each entry a currency and an amount. Soft money is a share of
/// the economy's money bag (or anchor); gems and tokens are counted as they stand.
class DailyRewardRewardConfig : public BaseControllerConfig {
 public:
  std::vector<Enums::CurrencyType> currenciesType;
  std::vector<float> RewardAmount;

  static void Describe(engine::Schema<DailyRewardRewardConfig>& config) {
    config.Base<BaseControllerConfig>()
        .Field("currenciesType", &DailyRewardRewardConfig::currenciesType)
        .Field("RewardAmount", &DailyRewardRewardConfig::RewardAmount);
  }
};

/// A configuration type of the daily rewards without settings of its own.
class DailyRewardConfig : public BaseControllerConfig {
 public:
  static void Describe(engine::Schema<DailyRewardConfig>& config) { config.Base<BaseControllerConfig>(); }
};

}  // namespace game
