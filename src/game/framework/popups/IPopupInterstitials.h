#pragma once

#include <string>

#include "game/framework/ads/InterstitialParameterId.h"

namespace game {

/// What a popup needs of the ad service: the interstitial that may follow its close. The ad
/// service shows it at the popup's placement, with nothing to continue afterwards, and only
/// when that placement and interstitials as a whole are switched on.
class IPopupInterstitials {
 public:
  virtual ~IPopupInterstitials() = default;
  /// `location` is "Popup_" followed by the popup object's name.
  virtual void ShowPopupInterstitial(InterstitialParameterId placement, const std::string& location) = 0;
};

}  // namespace game
