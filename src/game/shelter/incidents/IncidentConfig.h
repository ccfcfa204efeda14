#pragma once

#include "game/framework/core/BaseControllerConfig.h"
#include "game/framework/core/Enums.h"

namespace game {

/// What resolving one incident pays through its hint: an amount of one currency.
class IncidentConfig : public BaseControllerConfig {
 public:
  Enums::CurrencyType currencyType = Enums::CurrencyType::hard;
  int reward = 1;

  static void Describe(engine::Schema<IncidentConfig>& config) {
    config.Base<BaseControllerConfig>()
        .Field("currencyType", &IncidentConfig::currencyType)
        .Field("reward", &IncidentConfig::reward);
  }
};

/// An incident that the player resolves on progress pads: how much filling each pad takes.
class IncidentWithActivatorsConfig : public IncidentConfig {
 public:
  int activatorCapacity = 500;

  static void Describe(engine::Schema<IncidentWithActivatorsConfig>& config) {
    config.Base<IncidentConfig>().Field("activatorCapacity",
                                        &IncidentWithActivatorsConfig::activatorCapacity);
  }
};

}  // namespace game
