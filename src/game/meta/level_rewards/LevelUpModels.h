#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/reflect/Schema.h"
#include "engine/scene/EventList.h"
#include "game/framework/popups/BasePopupModel.h"
#include "game/meta/showcase/Reward.h"

namespace engine {
class World;
}

namespace game {

/// A card of what a level makes available: a picture and a line of text.
struct ImageWithDescription {
  std::string image;
  std::string description;

  static void Describe(engine::Schema<ImageWithDescription>& card) {
    card.Field("image", &ImageWithDescription::image)
        .Field("description", &ImageWithDescription::description);
  }
};

/// The level-up popup's model: the level shown, what it opens, and its currency rewards, kept
/// as flat lists per currency (which remote settings may replace) with a multiplier per row.
class LevelUpRewardsPopupModel : public BasePopupModel {
 public:
  int level = 0;
  int gemCost = 0;
  std::vector<ImageWithDescription> Unlocks;
  std::vector<Reward> Rewards;
  std::vector<int> HardCurrencyRewards;
  std::vector<int> SoftCurrencyRewards;
  std::vector<int> TokenCurrencyRewards;
  std::vector<int> Multipliers;

  /// Rebuilds `Rewards` row by row: the row's gems, soft money and tokens, each with the row's
  /// multiplier (1 when there is none); a currency the game does not know is left out.
  void SyncRewardsFromRemoteConfig(engine::World& world);

  static void Describe(engine::Schema<LevelUpRewardsPopupModel>& model) {
    model.Base<BasePopupModel>()
        .Field("level", &LevelUpRewardsPopupModel::level)
        .Field("gemCost", &LevelUpRewardsPopupModel::gemCost)
        .Field("Unlocks", &LevelUpRewardsPopupModel::Unlocks)
        .Field("HardCurrencyRewards", &LevelUpRewardsPopupModel::HardCurrencyRewards)
        .Field("SoftCurrencyRewards", &LevelUpRewardsPopupModel::SoftCurrencyRewards)
        .Field("TokenCurrencyRewards", &LevelUpRewardsPopupModel::TokenCurrencyRewards)
        .Field("Multipliers", &LevelUpRewardsPopupModel::Multipliers);
  }
};

/// One star level's entry: its popup model and the scene actions the level switches on.
struct LevelUpUiData {
  int level = 0;
  std::shared_ptr<LevelUpRewardsPopupModel> rewardsPopupModel;
  engine::EventList<> ByDefault;

  static void Describe(engine::Schema<LevelUpUiData>& data) {
    data.Field("level", &LevelUpUiData::level)
        .Field("rewardsPopupModel", &LevelUpUiData::rewardsPopupModel)
        .Field("ByDefault", &LevelUpUiData::ByDefault);
  }
};

}  // namespace game
