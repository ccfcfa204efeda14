#pragma once

#include <string>

#include "engine/async/Task.h"
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/economy/analytics/IRvAnalytics.h"

namespace game {

class AdsFeature;
class AnalyticsFeature;
class DailyRewardGroup;
class ISaveFeature;
class MonoFeature;
class TimerFeature;

/// The daily-reward calendar as a panel of its own scene: the same pads, keys and claims as the
/// daily-reward popup, but it runs its own check when it first runs and tells the scene through
/// its event lists when it appears and when it is done. Already taken today, it hides itself.
class DailyRewardManager : public engine::Component, public IRvAnalytics {
 public:
  engine::Handle<DailyRewardGroup> CurrentRewardGroup;
  engine::Handle<engine::Label> timeText;
  engine::Handle<engine::Button> ClaimButton;
  engine::Handle<engine::Button> RVClaimButton;
  engine::EventList<> onAppear;
  engine::EventList<> onClose;
  float CloseDelayTime = 2;

  void OnStart() override;

  /// Reads the offered pad and whether it may still be taken from the shelter's file.
  void LoadProgress();
  void ResetProgress();
  void UnlockNextReward();
  void SaveProgress();
  void Claim();
  void ClaimRV();
  void RV_Results(bool result);
  void ClaimReward(bool rvClaim);
  void UpdateTimer(float deltaTime);

  void AnalyticsRvAvailable() override;
  void AnalyticsRvClicked() override;
  void AnalyticsRvResult(bool result) override;

  int currentDayIndex() const { return currentDayIndex_; }
  bool canClaim() const { return canClaim_; }

  static void Describe(engine::Schema<DailyRewardManager>& manager);

 private:
  /// What the daily check found, acted on after a short wait.
  enum class Start { Reset, UnlockNext };

  int PadCount() const;
  void CheckDay();
  engine::Routine OpenAfterWait(Start start);
  engine::Routine CloseAfterDelay();
  std::string RewardText() const;
  bool CanReport() const;

  ISaveFeature* _saveFeature = nullptr;
  AdsFeature* _ads = nullptr;
  MonoFeature* _monoFeature = nullptr;
  AnalyticsFeature* _analyticsFeature = nullptr;
  TimerFeature* _timerFeature = nullptr;
  int currentDayIndex_ = 0;
  bool canClaim_ = false;
  engine::Routine opening_;
  engine::Routine closing_;
};

}  // namespace game
