#pragma once

#include <deque>
#include <memory>
#include <utility>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "game/economy/analytics/IRvAnalytics.h"
#include "game/economy/offers/BannerView.h"
#include "game/economy/offers/OfferResult.h"
#include "game/economy/offers/RewardedVideoConfig.h"

namespace game {

class AdsFeature;
class AnalyticsFeature;
class IShopOpener;

/// The shelter's offer banner: shows one offer at a time (the others wait in order), takes
/// gems, plays the video or gives the offer free, and tells the offer and any awaiting caller
/// how it ended. Callers either fire and forget (`ShowBanner`) or await a yes or no
/// (`ShowBannerWithResult`). Every view reference is optional. The view itself may live for
/// the whole run, handed over by `BannerManagerUIElementsUpdate`; a manager that goes with its
/// scene lets go of it, hides it when its offer was up, and ends the routines awaiting it.
class RewardedVideoBannerManager : public engine::Component, public IRvAnalytics, public BannerView {
 public:
  engine::Handle<RewardedVideoConfig> currentConfig;
  bool freeBuy = false;
  bool DisableOnClose = true;
  engine::EventList<> onBannerAppear;
  engine::EventList<> onBannerClosed;

  AdsFeature* _adsFeature = nullptr;
  AnalyticsFeature* _analyticsFeature = nullptr;
  IShopOpener* _shopFeature = nullptr;

  bool FreeBuy() const { return freeBuy; }
  void SetFreeBuy(bool value) { freeBuy = value; }
  void SetDisableOnClose(bool value) { DisableOnClose = value; }
  bool IsBannerActive() const { return _isBannerActive; }
  size_t QueuedCount() const { return pending_.size(); }

  void SetRV_BannerUI(engine::Object* value) { RV_BannerUI = value; }
  void SetTimerRedLine(engine::Object* value) { TimerRedLine = value; }
  void SetDefaultButtonGroup(engine::Object* value) { DefaultButtonGroup = value; }
  void SetIcon(engine::ImageView* value) { Icon = value; }
  void SetHeaderText(engine::Label* value) { HeaderText = value; }
  void SetTimerText(engine::Label* value) { TimerText = value; }
  void SetSpreeTimerText(engine::Label* value) { SpreeTimerText = value; }
  void SetDescriptionText(engine::Label* value) { DescriptionText = value; }
  void SetAdditionalDescriptionText(engine::Label* value) { AdditionalDescriptionText = value; }
  void SetCyrrencyCostText(engine::Label* value) { CyrrencyCostText = value; }
  void SetBuyButton(engine::Button* value) { BuyButton = value; }
  void SetPlayRVButton(engine::Button* value) { PlayRVButton = value; }
  void SetCloseButton(engine::Button* value) { CloseButton = value; }
  void SetGetFreeButton(engine::Button* value) { GetFreeButton = value; }
  void SetBuyButtonSprite(engine::ImageView* value) { BuyButtonSprite = value; }
  void SetOnBannerAppear(const engine::EventList<>& value) { onBannerAppear = value; }
  void SetOnBannerClosed(const engine::EventList<>& value) { onBannerClosed = value; }

  /// Shows the offer now, or queues it while another is up.
  void ShowBanner(RewardedVideoConfig* offer);
  /// Shows or queues the offer; the result is true when it is bought, taken free or its video
  /// watched, false when it is closed or its video failed. Awaiting the same offer twice
  /// before it ends gives both callers that one ending.
  OfferResult ShowBannerWithResult(RewardedVideoConfig* offer);

  /// The buttons, for the offer on screen; nothing without one.
  void TryToBuy();
  void PlayRewardedVideo();
  void TryToGetFree();
  /// The same for a given offer, made current for the call: afterwards `TryToBuy` puts back
  /// whatever was current before, `PlayRewardedVideo` only an offer that was.
  void TryToBuy(RewardedVideoConfig* offer);
  void PlayRewardedVideo(RewardedVideoConfig* offer);
  /// The video's answer, for the offer on screen.
  void RVResult(bool success);

  void CloseBanner();
  void ClearSpree();
  /// Brings a timed offer back after its appear delay, one spree level up.
  engine::Task TryToSpree(RewardedVideoConfig* offer);
  /// Binds the four buttons; bindings of an earlier call are replaced.
  void Init();

  void SendAnalyticsRVAvailable(RewardedVideoConfig* offer);
  void Analytic_RVAvailable(RewardedVideoConfig* offer);
  void AnalyticsRvAvailable() override;
  void AnalyticsRvClicked() override;
  void AnalyticsRvResult(bool success) override;

  void OnDestroyed() override;
  static void Describe(engine::Schema<RewardedVideoBannerManager>& manager);

 private:
  void Show(RewardedVideoConfig& offer);
  void Complete(RewardedVideoConfig* offer, bool value);
  void VideoAnswered(const engine::Handle<RewardedVideoConfig>& offer, bool success);
  void CloseButtonPressed();
  bool RvReady() const;
  void UnbindButtons();

  std::deque<engine::Handle<RewardedVideoConfig>> pending_;
  bool _isBannerActive = false;
  std::vector<std::pair<engine::Handle<RewardedVideoConfig>, std::shared_ptr<OfferResult::State>>>
      _completionSources;
  std::vector<std::pair<engine::Handle<engine::Button>, engine::Connection>> bindings_;
};

}  // namespace game
