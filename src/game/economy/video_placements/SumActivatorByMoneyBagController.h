#pragma once

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "game/economy/video_placements/RV_ActivatorBySum.h"

namespace game {

class RewardsValueFeature;

/// Keeps the money-bag pad's reward equal to the shelter's current money-bag value.
class SumActivatorByMoneyBagController : public engine::Component {
 public:
  engine::Handle<RV_ActivatorBySum> _component;
  RewardsValueFeature* _rewardsValueFeature = nullptr;

  void UpdateReward();

  void OnStart() override { _component = object().GetComponent<RV_ActivatorBySum>(); }
  static void Describe(engine::Schema<SumActivatorByMoneyBagController>& controller);
};

}  // namespace game
