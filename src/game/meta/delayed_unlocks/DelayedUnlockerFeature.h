#pragma once

#include <array>
#include <map>
#include <set>
#include <string_view>
#include <vector>

#include "engine/async/Task.h"
#include "engine/reflect/Schema.h"
#include "game/economy/buy_pads/BuyPadServices.h"
#include "game/framework/core/BaseFeature.h"
#include "game/framework/popups/BaseModel.h"

namespace game {

class ISaveFeature;
class MonoFeature;
class ShopFeature;
class EndlessOfferFeature;

enum class FeatureType { Shop = 0, EndlessOffer = 1, DailyTasks = 2, PlayerProgression = 3 };
constexpr auto EnumNames(FeatureType) {
  return std::array<std::string_view, 4>{"Shop", "EndlessOffer", "DailyTasks", "PlayerProgression"};
}

/// Which feature opens at which purchase count.
struct FeatureUnlockCondition {
  int PurchaseIndex = 0;
  FeatureType FeatureToUnlock = FeatureType::Shop;

  static void Describe(engine::Schema<FeatureUnlockCondition>& condition) {
    condition.Field("PurchaseIndex", &FeatureUnlockCondition::PurchaseIndex)
        .Field("FeatureToUnlock", &FeatureUnlockCondition::FeatureToUnlock);
  }
};

/// The delay after the purchase and the features' purchase counts.
class DelayedUnlockerConfig : public BaseModel {
 public:
  float Delay = 5;
  std::vector<FeatureUnlockCondition> UnlockConditions;

  static void Describe(engine::Schema<DelayedUnlockerConfig>& config) {
    config.Base<BaseModel>()
        .Field("Delay", &DelayedUnlockerConfig::Delay)
        .Field("UnlockConditions", &DelayedUnlockerConfig::UnlockConditions);
  }
};

/// What the unlocks need of the features kept elsewhere in the meta-game: whether each is open,
/// and opening it (each saves its own flag).
class IDelayedUnlockTargets {
 public:
  virtual ~IDelayedUnlockTargets() = default;
  virtual bool IsUnlocked(FeatureType type) = 0;
  virtual void Unlock(FeatureType type) = 0;
};

/// Opens the shop, the endless offer, the daily tasks or player progression a few seconds of
/// game time after the shelter's purchase count reaches exactly the number configured for each;
/// each kind at most once a run, and only when it is not open yet.
class DelayedUnlockerFeature : public BaseFeature<DelayedUnlockerConfig>, public IDelayedUnlocks {
 public:
  ShopFeature* _shopFeature = nullptr;
  EndlessOfferFeature* _endlessOfferFeature = nullptr;
  IDelayedUnlockTargets* _targets = nullptr;
  ISaveFeature* _saveFeature = nullptr;
  MonoFeature* _monoFeature = nullptr;

  void TryUnlockAt(int purchaseIndex) override;
  /// Waits the configured game seconds, then opens `type` unless it is open already.
  engine::Routine DelayedUnlockRoutine(FeatureType type);
  const std::map<int, std::vector<FeatureType>>& unlockMap() const { return _unlockMap; }

  static void Describe(engine::Schema<DelayedUnlockerFeature>& feature);

 protected:
  void OnInitialize() override;

 private:
  void Unlock(FeatureType type);

  std::map<int, std::vector<FeatureType>> _unlockMap;
  std::set<FeatureType> _alreadyUnlocked;
};

}  // namespace game
