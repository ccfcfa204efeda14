#pragma once

#include "game/framework/core/BaseControllerConfig.h"

namespace game {

/// The ad service's model: how many gems one rewarded video is worth. Nothing reads it yet.
class AdsFeatureConfig : public BaseControllerConfig {
 public:
  int gemToRvProportion = 2;

  static void Describe(engine::Schema<AdsFeatureConfig>& config) {
    config.Base<BaseControllerConfig>().Field("gemToRvProportion", &AdsFeatureConfig::gemToRvProportion);
  }
};

}  // namespace game
