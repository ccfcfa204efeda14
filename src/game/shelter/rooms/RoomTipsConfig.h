#pragma once

#include "game/framework/core/BaseControllerConfig.h"

namespace game {

/// How often a room's droppers throw a tip and what each tip is worth.
class RoomTipsConfig : public BaseControllerConfig {
 public:
  float TipChance = 0;
  int TipMoneylAmount = 0;

  static void Describe(engine::Schema<RoomTipsConfig>& config) {
    config.Base<BaseControllerConfig>()
        .Field("TipChance", &RoomTipsConfig::TipChance)
        .Field("TipMoneylAmount", &RoomTipsConfig::TipMoneylAmount);
  }
};

}  // namespace game
