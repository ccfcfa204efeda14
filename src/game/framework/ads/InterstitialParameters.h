#pragma once

#include <string>

#include "game/framework/ads/InterstitialParameterId.h"
#include "game/framework/popups/BaseModel.h"

namespace game {

/// Which interstitial placements are switched on: their names separated by ";", compared
/// exactly (case and spaces count). `InterstitialEnabled` must be among them for any to show.
class InterstitialParameters : public BaseModel {
 public:
  std::string enabledParameters;

  static void Describe(engine::Schema<InterstitialParameters>& parameters) {
    parameters.Base<BaseModel>().Field("enabledParameters", &InterstitialParameters::enabledParameters);
  }

  bool IsParameterEnabled(InterstitialParameterId id) const;
};

}  // namespace game
