#pragma once

#include "engine/scene/EventList.h"
#include "game/economy/rewards/RewardManagerConfig.h"
#include "game/framework/core/BaseController.h"

namespace game {

class BuyingManager;
class IDailyBonus;
class RewardManager;
class RewardsValueFeature;

/// Where the shelter's reward manager is found; none between shelters.
struct RewardManagerStatics {
  engine::Handle<RewardManager> instance;
};

/// The reward values of one shelter. Its anchor is the price of the next buy pad; each time the
/// purchase sequence opens a step it works out the money-bag and beggar rewards from it and the
/// purchase count, tells the scene, and stores the anchor and the money bag for the run. The
/// first one made in a scene is the one used; a second removes itself.
class RewardManager : public BaseController<RewardManagerConfig> {
 public:
  engine::EventList<> OnAnchorValueChange;
  engine::EventList<int> OnMoneyBagRewardCalculated;
  engine::EventList<int> OnBeggarRewardCalculated;

  static RewardManager* Instance(engine::World& world);

  /// The price of the next buy pad, read live; 0 without a purchase sequence.
  int AnchorValue() const;
  int GetAnchorValue() const;
  /// The anchor to the nearest hundred.
  int GetAnchorValueNormalized() const;
  int GetBuysCount() const;
  /// The money-bag formula's regression reward, whatever formula type it names; 0 without one.
  int GetMoneyBagValue() const;
  /// The reward of a formula by its type; 0 without one.
  int ComputeReward(const RewardCalculateConfig* cfg) const;
  void AutoUpdate();

  void OnCreated() override;
  void OnStart() override;
  void OnDestroyed() override;

  static void Describe(engine::Schema<RewardManager>& manager);

 private:
  BuyingManager* Buying() const;

  IDailyBonus* _dailyRewardFeature = nullptr;
  RewardsValueFeature* _rewardsValueFeature = nullptr;
};

}  // namespace game
