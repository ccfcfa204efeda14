#pragma once

#include <string>

#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/economy/analytics/IRvAnalytics.h"
#include "game/framework/popups/BasePopupController.h"
#include "game/meta/daily_rewards/DailyRewardModels.h"

namespace game {

class AdsFeature;
class AnalyticsFeature;
class DailyRewardGroup;
class ISaveFeature;
class MonoFeature;
class TimerFeature;

/// The daily-reward popup: the calendar of day pads with today's offered, the time to local
/// midnight, and two ways to take the pad: free, or doubled after a video. It has no close
/// button: taking the pad closes it, and a pad is taken once.
class DailyRewardsController : public BasePopupController<DailyRewardsPopupModel>, public IRvAnalytics {
 public:
  static constexpr std::string_view DayIndexKey = "CurrentDayIndex";
  static constexpr std::string_view DayRewardCanClaim = "DayRewardCanClaim";

  engine::Handle<DailyRewardGroup> CurrentRewardGroup;
  engine::Handle<engine::Label> timeText;
  engine::Handle<engine::Button> ClaimButton;
  engine::Handle<engine::Button> RVClaimButton;

  void Claim();
  void ClaimRV();
  void RV_Results(bool result);
  void ClaimReward(bool rvClaim);
  void LoadProgress();
  void ResetProgress();
  void UnlockNextReward();
  void SaveProgress();
  void Resets();
  void UpdateTimer(float deltaTime);

  void AnalyticsRvAvailable() override;
  void AnalyticsRvClicked() override;
  void AnalyticsRvResult(bool result) override;

  int currentDayIndex() const { return currentDayIndex_; }
  bool canClaim() const { return canClaim_; }

  static void Describe(engine::Schema<DailyRewardsController>& popup);

 protected:
  void OnInitialize() override;

 private:
  int PadCount() const;
  /// The stored index, with one outside the calendar read as the first day.
  int StoredIndex() const;
  std::string RewardText() const;

  ISaveFeature* _saveFeature = nullptr;
  AdsFeature* _ads = nullptr;
  MonoFeature* _monoFeature = nullptr;
  AnalyticsFeature* _analyticsFeature = nullptr;
  TimerFeature* _timerFeature = nullptr;
  int currentDayIndex_ = 0;
  bool canClaim_ = false;
};

}  // namespace game
