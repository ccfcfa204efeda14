/*
 * Carries an offer's spree steps, its analytics reports, its video request and its wired text
 * setters, with every asset value going through `Config()`. Reports need the analytics service and
 * are skipped without it. `PlayVideo` reports the press and forwards the ad's answer to the
 * caller's callback; it raises none of the offer's event lists and sends no result report, so that
 * remains with the caller.
 */
#include "game/economy/offers/RewardedVideoConfig.h"

#include <fmt/format.h>

#include "game/economy/analytics/AnalyticsFeature.h"
#include "game/framework/ads/AdsFeature.h"

namespace game {

BannerConfig& RewardedVideoConfig::Config() {
  // Created on first use and then kept, so even a plain getter can allocate the asset, and later
  // reads and writes reach the same object.
  if (!config) config = std::make_shared<BannerConfig>();
  return *config;
}

void RewardedVideoConfig::IncreaseSpree() {
  // An asset that cannot spree keeps its level. No upper limit is applied here.
  if (CanSpree()) SetSpreeLevel(SpreeLevel() + 1);
}

// Builds the text from the optional parts in a fixed order. Details "Gate", a timer of 60, spree
// level 2, cost 5 and description "x2" give "Gate time: 60 spreeLevel: 2 currency cost:5 |x2". The
// time is the asset's plain `TimerDuration`, not the result of `CalculateCurrentDuration`.
std::string RewardedVideoConfig::locationDetailed() {
  BannerConfig& asset = Config();
  std::string text = RV_Details;
  if (asset.WithTimer) text += fmt::format(" time: {0}", asset.TimerDuration);
  if (asset.CanSpree) text += fmt::format(" spreeLevel: {0}", asset.SpreeLevel);
  text += fmt::format(" currency cost:{0} |{1}", asset.CurrencyCost, asset.DescriptionText);
  return text;
}

void RewardedVideoConfig::SendAnalytics() {
  BannerConfig& asset = Config();
  // A source of nothing but whitespace counts as empty too. The name is written into the asset
  // before the service check, so it stays there even when nothing is reported.
  if (asset.Source.find_first_not_of(" \t\r\n") == std::string::npos) asset.Source = name();
  if (_analyticsFeature == nullptr) return;
  _analyticsFeature->DetectCurrencySpend(EnumText(asset.Category), asset.Source, asset.Area,
                                         asset.SourceLevel, EnumText(asset.SourceType));
}

void RewardedVideoConfig::ReportRvAvailable() {
  if (_analyticsFeature == nullptr) return;
  // Only the reported area is replaced during a spree; the asset's own `Area` stays as it is.
  _analyticsFeature->LogRvAvailable(SpreeUse() ? std::string("Spree") : Area(), Location(),
                                    DescriptionText());
}

void RewardedVideoConfig::ReportRvClicked() {
  if (_analyticsFeature != nullptr) _analyticsFeature->LogRvClicked(Area(), Location(), locationDetailed());
}

void RewardedVideoConfig::ReportRvResult(bool watched) {
  if (_analyticsFeature == nullptr) return;
  if (watched) {
    _analyticsFeature->LogRvWatched(Area(), Location(), locationDetailed());
  } else {
    _analyticsFeature->LogRvFailed(Area(), Location(), locationDetailed());
  }
}

void RewardedVideoConfig::PlayVideo(AdsFeature* ads, engine::Handle<engine::Thing> owner,
                                    std::function<void(bool)> answered) {
  // Sent before the ad service is checked, so a press is reported even when no video can play.
  if (_analyticsFeature != nullptr) _analyticsFeature->PopUp_Click(Location(), "playRV", "requiredClick");
  if (ads == nullptr) {
    // Here the callback runs before `PlayVideo` returns, so the caller must have its state ready
    // before calling.
    answered(false);
    return;
  }
  // The answer may come later, so the lambda holds the callback and the owner's handle but not
  // this offer. If the owner is gone by then, the answer is dropped.
  ads->PlayRewardedVideo(
      [owner, answered = std::move(answered)](bool success) {
        if (owner.IsAlive()) answered(success);
      },
      Location());
}

void RewardedVideoConfig::SetMoneyDescription(int amount) {
  SetDescriptionText(fmt::format("+${0}", amount));
}

void RewardedVideoConfig::SetTimerDescription(int value) {
  SetWithTimer(true);
  SetTimerDuration(value);
}

// "SetSource" and "SetArea" are bound to the forms without an argument, so wiring them copies the
// object's name instead of passing a text.
void RewardedVideoConfig::Describe(engine::Schema<RewardedVideoConfig>& offer) {
  offer.Base<BaseController<BannerConfig>>()
      .Field("RV_Details", &RewardedVideoConfig::RV_Details)
      .Field("icon", &RewardedVideoConfig::icon)
      .Field("IconScale", &RewardedVideoConfig::IconScale)
      .Field("onRewardedVideoWatched", &RewardedVideoConfig::onRewardedVideoWatched)
      .Field("onRewardedVideoFailed", &RewardedVideoConfig::onRewardedVideoFailed)
      .Field("onBuy", &RewardedVideoConfig::onBuy)
      .Field("onBannerClosed", &RewardedVideoConfig::onBannerClosed)
      .Service(&RewardedVideoConfig::_analyticsFeature)
      .Operation("SetSource", &RewardedVideoConfig::SetSourceToName)
      .Operation("SetArea", &RewardedVideoConfig::SetAreaToName)
      .Operation("SetDescription", &RewardedVideoConfig::SetDescription)
      .Operation("SetMoneyDescription", &RewardedVideoConfig::SetMoneyDescription)
      .Operation("SetTimerDescription", &RewardedVideoConfig::SetTimerDescription)
      .Operation("SetCurrencyCost", &RewardedVideoConfig::SetCurrencyCost)
      .Operation("SetDescriptionText", &RewardedVideoConfig::SetDescriptionText)
      .Operation("SetSpreeLevel", &RewardedVideoConfig::SetSpreeLevel)
      .Operation("IncreaseSpree", &RewardedVideoConfig::IncreaseSpree)
      .Operation("ClearSpree", &RewardedVideoConfig::ClearSpree)
      .Operation("SpreeUse", &RewardedVideoConfig::SpreeUse)
      .Operation("CalculateCurrentDuration", &RewardedVideoConfig::CalculateCurrentDuration)
      .Operation("SendAnalytics", &RewardedVideoConfig::SendAnalytics);
}

}  // namespace game
