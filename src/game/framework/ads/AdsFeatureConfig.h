#pragma once

#include "game/framework/popups/BaseModel.h"

namespace game {

/// The ad service's model: how many gems one rewarded video is worth. Nothing reads it yet.
class AdsFeatureConfig : public BaseModel {
 public:
  int gemToRvProportion = 2;

  static void Describe(engine::Schema<AdsFeatureConfig>& config) {
    config.Base<BaseModel>().Field("gemToRvProportion", &AdsFeatureConfig::gemToRvProportion);
  }
};

}  // namespace game
