/*
 * Both kinds of ad take the same path: test whether one may be shown, stop game time, and give the
 * publisher a callback that restores time and then answers the caller. When no ad is shown the
 * answer comes at once, inside the call, so callers must cope with both timings. After Dispose a
 * late answer is dropped whole, the caller's callback included.
 */
#include "game/framework/ads/AdsFeature.h"

#include "engine/core/Log.h"
#include "engine/core/Publisher.h"
#include "game/framework/ads/InterstitialCheckFeature.h"
#include "game/framework/save/ISaveFeature.h"
#include "game/framework/timers/TimeScaleFeature.h"

namespace game {

AdsFeature::AdsFeature() : alive_(std::make_shared<bool>(true)) {}

AdsFeature::~AdsFeature() { *alive_ = false; }

void AdsFeature::Dispose() { *alive_ = false; }

void AdsFeature::Initialize() {
  IsNoAds = _saveFeature != nullptr && _saveFeature->Load<bool>(IsNoAdsKey, false, SaveFileVariant::General);
}

void AdsFeature::OnInitialize() {
  // Without a model the default proportion stays.
  if (model) GemToRvProportion = model->gemToRvProportion;
}

bool AdsFeature::IsRvAvailable() const {
  if (_isDebugOffRV && developmentBuild) return true;
  return _publisher != nullptr && _publisher->IsRewardedReady("");
}

void AdsFeature::ResumeTime() {
  if (_timeScaleFeature != nullptr) _timeScaleFeature->ResetTimeScale();
}

void AdsFeature::PlayRewardedVideo(std::function<void(bool)> onResult, const std::string& location) {
  if (_isDebugOffRV && developmentBuild) {
    if (onResult) onResult(true);
    return;
  }
  if (_publisher == nullptr || !_publisher->IsRewardedReady(location)) {
    if (onResult) onResult(false);
    return;
  }
  // Time stops before the ad is requested; in the other order, an immediate answer would reset
  // time first and leave it stopped.
  if (_timeScaleFeature != nullptr) _timeScaleFeature->ChangeTimeScale(0);
  // The flag is captured by value, so it outlives the feature and can be tested before `this` is
  // touched.
  _publisher->ShowRewarded(location, [this, alive = alive_, onResult = std::move(onResult)](bool success) {
    if (!*alive) return;
    // Time is restored before the caller is told, so a time scale set by the caller is not
    // overwritten.
    ResumeTime();
    engine::Log::Info("RV watched result: {}", success ? "True" : "False");
    if (onResult) onResult(success);
  });
}

bool AdsFeature::IsEnabled(InterstitialParameterId id) const {
  return _interstitialCheckFeature != nullptr && _interstitialCheckFeature->GetBoolParameter(id);
}

void AdsFeature::ShowInterstitialIfUnlocked(InterstitialParameterId placement, const std::string& location,
                                            std::function<void()> onContinue) {
  if (!IsEnabled(GlobalInterstitialsId) || !IsEnabled(placement) || IsNoAds || _publisher == nullptr) {
    if (onContinue) onContinue();
    return;
  }
  if (_timeScaleFeature != nullptr) _timeScaleFeature->ChangeTimeScale(0);
  _publisher->ShowInterstitial(location, [this, alive = alive_, onContinue = std::move(onContinue)] {
    if (!*alive) return;
    ResumeTime();
    if (onContinue) onContinue();
  });
}

void AdsFeature::GrantNoAds() {
  // Set first, so it holds for this run even without a save service.
  IsNoAds = true;
  if (_saveFeature != nullptr) _saveFeature->Save(true, IsNoAdsKey, SaveFileVariant::General);
}

}  // namespace game
