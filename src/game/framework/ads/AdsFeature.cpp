#include "game/framework/ads/AdsFeature.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "engine/core/Publisher.h"
#include "game/framework/ads/InterstitialCheckFeature.h"
#include "game/framework/timers/ISaveTexts.h"
#include "game/framework/timers/TimeScaleFeature.h"

namespace game {

namespace {

bool ReadsTrue(std::string text) {
  auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
  text.erase(text.begin(), std::find_if_not(text.begin(), text.end(), blank));
  text.erase(std::find_if_not(text.rbegin(), text.rend(), blank).base(), text.end());
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text == "true";
}

}  // namespace

AdsFeature::AdsFeature() : alive_(std::make_shared<bool>(true)) {}

AdsFeature::~AdsFeature() { *alive_ = false; }

void AdsFeature::Dispose() { *alive_ = false; }

void AdsFeature::Initialize() {
  IsNoAds = false;
  if (_saveFeature == nullptr) return;
  if (auto stored = _saveFeature->LoadText(IsNoAdsKey, ISaveTexts::File::General))
    IsNoAds = ReadsTrue(*stored);
}

void AdsFeature::OnInitialize() {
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
  if (_timeScaleFeature != nullptr) _timeScaleFeature->ChangeTimeScale(0);
  _publisher->ShowRewarded(location, [this, alive = alive_, onResult = std::move(onResult)](bool success) {
    if (!*alive) return;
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
  IsNoAds = true;
  if (_saveFeature != nullptr) _saveFeature->SaveText("True", IsNoAdsKey, ISaveTexts::File::General);
}

}  // namespace game
