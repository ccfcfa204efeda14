#pragma once

#include <utility>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "game/economy/analytics/IRvAnalytics.h"
#include "game/economy/offers/ProposalConfigPopupModel.h"
#include "game/economy/offers/RewardedVideoConfig.h"
#include "game/framework/popups/BasePopupController.h"

namespace game {

class AdsFeature;
class AnalyticsFeature;

/// The offer banner in popup form: it shows the model's texts, price and spree, and acts for
/// the offer in `currentConfig` (pays, raises its lists, reports). Without an offer its
/// buttons do nothing and closing only hides it.
class ProposalPopupController : public BasePopupController<ProposalConfigPopupModel>, public IRvAnalytics {
 public:
  engine::Handle<engine::ImageView> Icon;
  engine::Handle<engine::Label> TimerText;
  engine::Handle<engine::Object> TimerRedLine;
  engine::Handle<engine::Label> SpreeTimerText;
  engine::Handle<engine::Label> HeaderText;
  engine::Handle<engine::Label> DescriptionText;
  engine::Handle<engine::Label> AdditionalDescriptionText;
  engine::Handle<engine::Button> CloseButton;
  engine::Handle<engine::Label> CyrrencyCostText;
  engine::Handle<engine::Button> BuyButton;
  engine::Handle<engine::Button> PlayRVButton;
  engine::Handle<engine::Button> GetFreeButton;
  bool FreeBuy = false;
  engine::Handle<RewardedVideoConfig> currentConfig;
  /// The ad service itself; the base keeps only its interstitial side.
  AdsFeature* _rewardedAds = nullptr;
  AnalyticsFeature* _analyticsFeature = nullptr;

  void TryToBuy();
  void TryToGetFree();
  void PlayRewardedVideo();
  void RVResult(bool success);
  /// Raises a timed offer's spree level after its appear delay; shows nothing.
  engine::Task TryToSpree(RewardedVideoConfig* offer);

  void AnalyticsRvAvailable() override;
  void AnalyticsRvClicked() override;
  void AnalyticsRvResult(bool success) override;

  void OnDestroyed() override;
  static void Describe(engine::Schema<ProposalPopupController>& popup);

 protected:
  void OnInitialize() override;
  void ConfigureHide() override;

 private:
  void Bind(const engine::Handle<engine::Button>& button, std::function<void()> call);
  void VideoAnswered(const engine::Handle<RewardedVideoConfig>& offer, bool success);
  void Close();
  bool RvReady() const;

  std::vector<std::pair<engine::Handle<engine::Button>, engine::Connection>> bindings_;
};

}  // namespace game
