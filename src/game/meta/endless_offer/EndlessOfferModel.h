#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/Schema.h"
#include "game/framework/core/BaseControllerConfig.h"
#include "game/framework/core/Enums.h"
#include "game/framework/popups/BasePopupModel.h"
#include "game/meta/showcase/PurchaseShowcaseModel.h"

namespace game {

/// One card of the endless chain: its rarity and the currencies it pays (soft money as a
/// multiple of the money bag).
class EndlessOfferRewardConfig : public BaseControllerConfig {
 public:
  int index = 0;
  bool isPaid = false;
  Enums::Rarity rarity = Enums::Rarity::Common;
  std::vector<Enums::CurrencyType> currenciesType;
  std::vector<float> RewardAmount;

  static void Describe(engine::Schema<EndlessOfferRewardConfig>& card) {
    card.Base<BaseControllerConfig>()
        .Field("isPaid", &EndlessOfferRewardConfig::isPaid)
        .Field("rarity", &EndlessOfferRewardConfig::rarity)
        .Field("currenciesType", &EndlessOfferRewardConfig::currenciesType)
        .Field("RewardAmount", &EndlessOfferRewardConfig::RewardAmount);
  }
};

/// A chest of the bonus bar: the points that open it and what it gives.
class EndlessOfferChestRewardConfig : public BaseControllerConfig {
 public:
  int ChestGoal = 10;
  std::vector<Enums::CurrencyType> currenciesType;
  std::vector<float> RewardAmount;

  static void Describe(engine::Schema<EndlessOfferChestRewardConfig>& chest) {
    chest.Base<BaseControllerConfig>()
        .Field("ChestGoal", &EndlessOfferChestRewardConfig::ChestGoal)
        .Field("currenciesType", &EndlessOfferChestRewardConfig::currenciesType)
        .Field("RewardAmount", &EndlessOfferChestRewardConfig::RewardAmount);
  }
};

struct RaritySpriteEntry {
  Enums::Rarity rarity = Enums::Rarity::Common;
  std::string sprite;

  static void Describe(engine::Schema<RaritySpriteEntry>& entry) {
    entry.Field("rarity", &RaritySpriteEntry::rarity).Field("sprite", &RaritySpriteEntry::sprite);
  }
};

/// The endless chain: its cards, the last `loopLast` of which repeat for ever, the three chests
/// and the sprites of the rarities.
class EndlessOfferModel : public BasePopupModel {
 public:
  int loopLast = 4;
  std::vector<RaritySpriteEntry> raritySpriteEntries;
  ScalableSprite ChestShowcaseSprite;
  std::vector<std::shared_ptr<EndlessOfferChestRewardConfig>> ChestRewards;
  std::vector<std::shared_ptr<EndlessOfferRewardConfig>> offerRewards;

  /// The sprite of the first entry of that rarity; empty (with a warning) when none.
  std::string GetSpriteByRarity(Enums::Rarity rarity) const;
  /// The card at a chain position: the list, then its last `loopLast` cards again and again.
  std::shared_ptr<EndlessOfferRewardConfig> CardAt(int position) const;

  static void Describe(engine::Schema<EndlessOfferModel>& model) {
    model.Base<BasePopupModel>()
        .Field("loopLast", &EndlessOfferModel::loopLast)
        .Field("raritySpriteEntries", &EndlessOfferModel::raritySpriteEntries)
        .Field("ChestShowcaseSprite", &EndlessOfferModel::ChestShowcaseSprite)
        .Field("ChestRewards", &EndlessOfferModel::ChestRewards)
        .Field("offerRewards", &EndlessOfferModel::offerRewards);
  }
};

}  // namespace game
