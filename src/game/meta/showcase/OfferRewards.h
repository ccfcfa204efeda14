#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/Schema.h"
#include "game/framework/core/BaseControllerConfig.h"
#include "game/framework/core/Enums.h"
#include "game/meta/showcase/Reward.h"

namespace game {

enum class RewardType { Currencies = 0, Effect = 1 };
constexpr auto EnumNames(RewardType) { return std::array<std::string_view, 2>{"Currencies", "Effect"}; }

enum class EffectType {
  None = 0,
  PlayerSpeedBoost = 1,
  PlayerCapacity = 2,
  WorkersSpeed = 3,
  WorkersCapacity = 4,
  NoAds = 5
};
constexpr auto EnumNames(EffectType) {
  return std::array<std::string_view, 6>{"None",         "PlayerSpeedBoost", "PlayerCapacity",
                                         "WorkersSpeed", "WorkersCapacity",  "NoAds"};
}

/// Something an offer grants.
class IReward {
 public:
  virtual ~IReward() = default;
  virtual void Apply() = 0;
};

/// One reward of a special offer, authored as an asset and listed on the offer: currencies or
/// an effect. Granting is done by the reward feature, which reads the kind.
class PurchaseReward : public BaseControllerConfig, public IReward {
 public:
  virtual RewardType GetRewardType() const { return RewardType::Currencies; }
  void Apply() override {}

  static void Describe(engine::Schema<PurchaseReward>& reward) { reward.Base<BaseControllerConfig>(); }
};

/// Currencies an offer grants: soft money as a percentage of the next pad's price, gems and
/// tokens as they stand.
class CurrenciesPurchaseReward : public PurchaseReward {
 public:
  std::vector<Reward> currencies;

  RewardType GetRewardType() const override { return RewardType::Currencies; }
  /// The summed `Amount` of the entries of that currency.
  int GetRewardAmount(Enums::CurrencyType type) const;
  const std::vector<Reward>& GetCurrencies() const { return currencies; }

  static void Describe(engine::Schema<CurrenciesPurchaseReward>& reward) {
    reward.Base<PurchaseReward>().Field("currencies", &CurrenciesPurchaseReward::currencies);
  }
};

/// A lasting effect an offer grants, shown in the showcase as a picture and a line of text.
class EffectTypeReward : public PurchaseReward {
 public:
  EffectType _effectType = EffectType::None;
  bool ShowInShowcase = true;
  std::string EffectSprite;
  std::string EffectDescription;
  int IntParameter = 0;

  RewardType GetRewardType() const override { return RewardType::Effect; }
  EffectType GetEffectType() const { return _effectType; }

  static void Describe(engine::Schema<EffectTypeReward>& reward) {
    reward.Base<PurchaseReward>()
        .Field("_effectType", &EffectTypeReward::_effectType)
        .Field("ShowInShowcase", &EffectTypeReward::ShowInShowcase)
        .Field("EffectSprite", &EffectTypeReward::EffectSprite)
        .Field("EffectDescription", &EffectTypeReward::EffectDescription)
        .Field("IntParameter", &EffectTypeReward::IntParameter);
  }
};

}  // namespace game
