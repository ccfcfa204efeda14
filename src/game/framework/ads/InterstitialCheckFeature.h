#pragma once

#include "game/framework/ads/InterstitialParameters.h"
#include "game/framework/core/BaseFeature.h"

namespace game {

/// Answers whether an interstitial placement is switched on, from the interstitial parameters
/// it is given when it is made. Without parameters every placement is off.
class InterstitialCheckFeature : public BaseFeature<InterstitialParameters> {
 public:
  static void Describe(engine::Schema<InterstitialCheckFeature>& feature) {
    feature.Base<BaseFeature<InterstitialParameters>>();
  }

  bool GetBoolParameter(InterstitialParameterId id) const { return model && model->IsParameterEnabled(id); }

 protected:
  void OnInitialize() override {}
};

}  // namespace game
