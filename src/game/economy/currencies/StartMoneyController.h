#pragma once

#include "game/framework/core/BaseController.h"
#include "game/framework/core/BaseControllerConfig.h"

namespace game {

class AnalyticsFeature;

/// The soft money a player starts a shelter with.
class StartMoneyConfig : public BaseControllerConfig {
 public:
  int cost = 100;

  static void Describe(engine::Schema<StartMoneyConfig>& config) {
    config.Base<BaseControllerConfig>().Field("cost", &StartMoneyConfig::cost);
  }
};

/// Grants the start money when the scene asks for it: the balance is replaced by the
/// configured amount, which is reported as income.
class StartMoneyController : public BaseController<StartMoneyConfig> {
 public:
  void ApplyStartMoney();

  static void Describe(engine::Schema<StartMoneyController>& controller);

 private:
  AnalyticsFeature* _analyticsFeature = nullptr;
};

}  // namespace game
