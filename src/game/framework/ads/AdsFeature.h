#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Publisher.h"
#include "game/framework/ads/AdsFeatureConfig.h"
#include "game/framework/ads/InterstitialCheckFeature.h"
#include "game/framework/ads/InterstitialParameterId.h"
#include "game/framework/core/BaseFeature.h"
#include "game/framework/popups/IPopupInterstitials.h"
#include "game/framework/save/ISaveFeature.h"
#include "game/framework/timers/TimeScaleFeature.h"

namespace game {

/// The only way the game shows ads. Rewarded videos are shown on request and their result is
/// reported back; interstitials are shown at fixed placements, each switched on or off by the
/// interstitial parameters under one global switch, and never once the player has bought the
/// removal of ads. Game time stands still while an ad is on the screen.
class AdsFeature : public BaseFeature<AdsFeatureConfig>, public IPopupInterstitials {
 public:
  static constexpr const char* IsNoAdsKey = "IsNoAds";
  static constexpr InterstitialParameterId OnDontChoseRV = InterstitialParameterId::InterstitialOnDontChoseRV;
  static constexpr InterstitialParameterId GlobalInterstitialsId =
      InterstitialParameterId::InterstitialEnabled;

  bool IsNoAds = false;
  int GemToRvProportion = 2;
  /// Whether this build lets the developer tools skip rewarded videos; set by the composition root.
  bool developmentBuild = false;

  TimeScaleFeature* _timeScaleFeature = nullptr;
  InterstitialCheckFeature* _interstitialCheckFeature = nullptr;
  ISaveFeature* _saveFeature = nullptr;
  engine::IPublisher* _publisher = nullptr;

  static void Describe(engine::Schema<AdsFeature>& feature) {
    feature.Base<BaseFeature<AdsFeatureConfig>>()
        .Service(&AdsFeature::_timeScaleFeature)
        .Service(&AdsFeature::_interstitialCheckFeature)
        .Service(&AdsFeature::_saveFeature)
        .Service(&AdsFeature::_publisher);
  }

  AdsFeature();
  ~AdsFeature() override;

  using BaseFeature<AdsFeatureConfig>::Initialize;
  /// Reads whether ads were removed from the general save file.
  void Initialize();
  void Dispose() override;

  bool IsRvAvailable() const;
  /// Shows a rewarded video at `location` and tells `onResult` whether it was watched; false at
  /// once when none is ready.
  void PlayRewardedVideo(std::function<void(bool)> onResult, const std::string& location);
  /// Shows an interstitial at `location` when the placement and the global switch are on and
  /// ads were not removed; `onContinue` (may be empty) runs when the game may go on.
  void ShowInterstitialIfUnlocked(InterstitialParameterId placement, const std::string& location,
                                  std::function<void()> onContinue = nullptr);
  /// The interstitial that may follow a popup's close, at the popup's placement, with nothing
  /// to continue afterwards.
  void ShowPopupInterstitial(InterstitialParameterId placement, const std::string& location) override {
    ShowInterstitialIfUnlocked(placement, location);
  }
  /// Removes interstitials for good, saved at once.
  void GrantNoAds();
  void DebugOffRV(bool off) { _isDebugOffRV = off; }

 protected:
  void OnInitialize() override;

 private:
  bool IsEnabled(InterstitialParameterId id) const;
  void ResumeTime();

  bool _isDebugOffRV = false;
  /// Cleared when the feature goes, so that an answer arriving later calls into nothing.
  std::shared_ptr<bool> alive_;
};

}  // namespace game
