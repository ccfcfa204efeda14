#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/reflect/Schema.h"
#include "game/framework/core/BaseFeature.h"
#include "game/framework/core/Enums.h"
#include "game/meta/showcase/OfferRewards.h"
#include "game/meta/showcase/PurchaseShowcaseModel.h"

namespace engine {
class World;
}

namespace game {

class AdsFeature;
class AnalyticsFeature;
class BotsSpeedFeature;
class LevelFeature;
class MonoFeature;
class PlayerCapacityBoostFeature;
class RewardsValueFeature;
class RuntimeUIFeature;
class SpeedBoostFeature;
class WorkerCapacityBoostFeature;

/// Grants what offers give: effects at once (the permanent vehicle, player capacity, a faster
/// crew, a larger crew capacity, no interstitials), currencies through the reward showcase.
/// Every showcase of the run is opened through it, so that one still open or waiting when the
/// game quits pays its currencies then, once, instead of losing what was paid for.
class PurchaseRewardFeature : public BaseFeature<> {
 public:
  static constexpr std::string_view ShowcasePath = "Shop/PurchaseShowcase";

  engine::World* _world = nullptr;
  RuntimeUIFeature* _runtimeUIFeature = nullptr;
  SpeedBoostFeature* _speedBoostFeature = nullptr;
  WorkerCapacityBoostFeature* _workerCapacityBoostFeature = nullptr;
  BotsSpeedFeature* _botsSpeedFeature = nullptr;
  PlayerCapacityBoostFeature* _playerCapacityBoostFeature = nullptr;
  RewardsValueFeature* _anchorValueFeature = nullptr;
  AdsFeature* _adsFeature = nullptr;
  MonoFeature* _monoFeature = nullptr;
  AnalyticsFeature* _analyticsFeature = nullptr;
  LevelFeature* _levelFeature = nullptr;

  std::vector<Reward> rewardsShowcase;
  std::vector<AdditionalPurchaseShowcase> additionalShowcase;

  void Dispose() override;

  /// Applies the effects of an offer's rewards and opens the showcase of its currencies.
  void GiveReward(const std::vector<std::shared_ptr<PurchaseReward>>& rewards,
                  const std::optional<ScalableSprite>& MainImage, const std::string& specialOfferName,
                  const std::string& category);
  void GiveReward(const std::shared_ptr<PurchaseReward>& reward);
  /// The amount of one currency an offer grants, as its labels show it: soft money converts the
  /// summed percentage once.
  int GetRewardAmount(Enums::CurrencyType type,
                      const std::vector<std::shared_ptr<PurchaseReward>>& rewards) const;

  /// Requests the showcase on the priority queue and holds its model until it is claimed.
  void ShowShowcase(std::shared_ptr<PurchaseShowcaseModel> model);
  /// Pays one currency reward of a showcase with its income report.
  void PayReward(const PurchaseShowcaseModel& model, const Reward& reward);
  /// The showcase has paid (or is paying) its rewards; nothing is paid again at quit.
  void MarkPaid(const PurchaseShowcaseModel& model);
  size_t UnpaidShowcases() const { return unpaid_.size(); }

  static void Describe(engine::Schema<PurchaseRewardFeature>& feature);

 private:
  void ApplyCurrenciesWithRewardScreen(const std::shared_ptr<PurchaseReward>& reward);
  void ApplyEffect(const std::shared_ptr<PurchaseReward>& reward);
  void PayUnclaimedAtQuit();

  std::vector<std::shared_ptr<PurchaseShowcaseModel>> unpaid_;
  engine::Connection quit_;
};

}  // namespace game
