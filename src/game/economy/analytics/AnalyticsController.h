#pragma once

#include "game/framework/core/BaseController.h"

namespace game {

class AnalyticsFeature;

/// Lets scene wiring feed the recycle-event figures: the machine's boost was used, and a
/// physics step passed (counted as active while the player has something to give).
class AnalyticsController : public BaseController<BaseControllerConfig> {
 public:
  AnalyticsFeature* _analyticsFeature = nullptr;

  static void Describe(engine::Schema<AnalyticsController>& controller);

  void ActivateRecyclerBoost();
  void CheckIfPlayRecycler();
};

}  // namespace game
