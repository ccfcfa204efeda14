#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Maths.h"
#include "engine/scene/EventList.h"
#include "game/economy/offers/BannerConfig.h"
#include "game/framework/core/BaseController.h"

namespace game {

class AdsFeature;
class AnalyticsFeature;

/// One offer in a scene: the asset with its texts, price and spree, the icon shown with it,
/// and the lists raised when the offer is bought (with gems, or taken free), its video was
/// watched or failed, or the banner closed. Each asset field reads and writes through the
/// asset, so offers sharing an asset share its spree level.
class RewardedVideoConfig : public BaseController<BannerConfig> {
 public:
  std::string RV_Details;
  std::string icon;
  engine::Vec2 IconScale{1, 1};
  engine::EventList<> onRewardedVideoWatched;
  engine::EventList<> onRewardedVideoFailed;
  engine::EventList<> onBuy;
  engine::EventList<> onBannerClosed;
  AnalyticsFeature* _analyticsFeature = nullptr;

  /// The asset; a fresh one with the defaults when none was given.
  BannerConfig& Config();

  TransactionCategory Category() { return Config().Category; }
  void SetCategory(TransactionCategory value) { Config().Category = value; }
  TransactionSourceType SourceType() { return Config().SourceType; }
  void SetSourceType(TransactionSourceType value) { Config().SourceType = value; }
  const std::string& Source() { return Config().Source; }
  void SetSource(std::string value) { Config().Source = std::move(value); }
  const std::string& Area() { return Config().Area; }
  void SetArea(std::string value) { Config().Area = std::move(value); }
  int SourceLevel() { return Config().SourceLevel; }
  void SetSourceLevel(int value) { Config().SourceLevel = value; }
  bool AutoSendRVAvailable() { return Config().AutoSendRVAvailable; }
  void SetAutoSendRVAvailable(bool value) { Config().AutoSendRVAvailable = value; }
  const std::string& Location() { return Config().Location; }
  void SetLocation(std::string value) { Config().Location = std::move(value); }
  int SpreeLevel() { return Config().SpreeLevel; }
  void SetSpreeLevel(int value) { Config().SpreeLevel = value; }
  const std::string& HeaderText() { return Config().HeaderText; }
  void SetHeaderText(std::string value) { Config().HeaderText = std::move(value); }
  const std::string& DescriptionText() { return Config().DescriptionText; }
  void SetDescriptionText(std::string value) { Config().DescriptionText = std::move(value); }
  const std::string& AdditionalDescriptionText() { return Config().AdditionalDescriptionText; }
  void SetAdditionalDescriptionText(std::string value) {
    Config().AdditionalDescriptionText = std::move(value);
  }
  bool WithTimer() { return Config().WithTimer; }
  void SetWithTimer(bool value) { Config().WithTimer = value; }
  int TimerDuration() { return Config().TimerDuration; }
  void SetTimerDuration(int value) { Config().TimerDuration = value; }
  const std::string& SpreeHeaderText() { return Config().SpreeHeaderText; }
  void SetSpreeHeaderText(std::string value) { Config().SpreeHeaderText = std::move(value); }
  bool CanSpree() { return Config().CanSpree; }
  void SetCanSpree(bool value) { Config().CanSpree = value; }
  float SpreeAppearDelay() { return Config().SpreeAppearDelay; }
  void SetSpreeAppearDelay(float value) { Config().SpreeAppearDelay = value; }
  int TimerIncreasePerSpree() { return Config().TimerIncreasePerSpree; }
  void SetTimerIncreasePerSpree(int value) { Config().TimerIncreasePerSpree = value; }
  float SpreeReductionFactor() { return Config().SpreeReductionFactor; }
  void SetSpreeReductionFactor(float value) { Config().SpreeReductionFactor = value; }
  int minBonus() { return Config().minBonus; }
  void SetminBonus(int value) { Config().minBonus = value; }
  bool DisableOnClose() { return Config().DisableOnClose; }
  void SetDisableOnClose(bool value) { Config().DisableOnClose = value; }
  bool BuyButtonRedirectToShops() { return Config().BuyButtonRedirectToShops; }
  void SetBuyButtonRedirectToShops(bool value) { Config().BuyButtonRedirectToShops = value; }
  int CurrencyCost() { return Config().CurrencyCost; }
  void SetCurrencyCost(int value) { Config().CurrencyCost = value; }

  int CalculateSpreeDuration(int level) { return Config().CalculateSpreeDuration(level); }
  /// The length of every bonus the offer grants now.
  int CalculateCurrentDuration() { return CalculateSpreeDuration(SpreeLevel()); }
  int CalculatePreviousDuration() { return CalculateSpreeDuration(SpreeLevel() - 1); }
  static std::string TimerToString(int seconds) { return BannerConfig::TimerToString(seconds); }
  void IncreaseSpree();
  void ClearSpree() { SetSpreeLevel(0); }
  bool SpreeUse() { return Config().SpreeUse(); }

  /// The detailed location of the rewarded-video reports.
  std::string locationDetailed();
  /// Reports the gem spend of a purchase; an empty source becomes the offer's object name.
  void SendAnalytics();
  /// The rewarded-video reports of this offer; the caller sends them only while a video is
  /// ready. The offer is reported under the area "Spree" while its spree runs.
  void ReportRvAvailable();
  void ReportRvClicked();
  void ReportRvResult(bool watched);
  /// Reports the press for a video ("playRV"), plays the offer's video and hands its answer to
  /// `answered` while `owner` lives; without an ad service the answer is false at once.
  void PlayVideo(AdsFeature* ads, engine::Handle<engine::Thing> owner, std::function<void(bool)> answered);

  /// Wired forms: the source or the area become the offer's object name.
  void SetSourceToName() { SetSource(name()); }
  void SetAreaToName() { SetArea(name()); }
  void SetDescription(std::string text) { SetDescriptionText(std::move(text)); }
  /// "+$" and the amount.
  void SetMoneyDescription(int amount);
  /// Makes the offer timed, for `value` seconds.
  void SetTimerDescription(int value);

  /// The name of an enumeration value as the reports send it; the number when it has none.
  template <engine::NamedEnum E>
  static std::string EnumText(E value) {
    auto names = EnumNames(value);
    auto index = static_cast<size_t>(value);
    return index < names.size() ? std::string(names[index]) : std::to_string(static_cast<int>(value));
  }

  static void Describe(engine::Schema<RewardedVideoConfig>& offer);
};

}  // namespace game
