#pragma once

#include <optional>

#include "engine/core/Clock.h"
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"

namespace game {

class AnalyticsFeature;
class ISaveFeature;
class RewardManager;
class TimerFeature;

/// Offline income worked out inside a scene: switched on by the scene, it keeps the moment the
/// game was left (local time) in the shelter's file, and when asked it measures the time away
/// and hands the income to the scene's event lists, which show it and pay it. It keeps no
/// popup of its own.
class OfflineIncomeManager : public engine::Component {
 public:
  int baseIncomePerMinute = 10;
  float maxOfflineTime = 120;
  float incomeMultiplier = 1;
  bool offlineIncomeEnabled = false;
  float minTimeForIncome = 5;
  bool IsRewardByRewardManager = true;
  float RewardPerHourCoefficient = 1;
  engine::EventList<> OnNotShowingPanel;
  engine::EventList<int> OnShowIncome;
  engine::EventList<float> OnShowMinutes;
  engine::EventList<int> OnClaimIncome;

  void OnCreated() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  void EnableOfflineIncome();
  void SetIncomeMultiplier(float multiplier);
  void AddSceneIncome(int income);
  /// Stores the moment when none is kept.
  void SaveExitTime();
  /// Stores the moment, in place of any kept one.
  void ResaveExitTime();
  void CalculateOfflineIncome();
  /// The per-minute income since the moment last read or stored in this run, only logged.
  void CalculateOfflineIncomeTestVersion();
  void ClaimOfflineIncome();
  void AddMinutesToLastExitTime(int minutes);

  int offlineIncome() const { return offlineIncome_; }

  static void Describe(engine::Schema<OfflineIncomeManager>& manager);

 private:
  engine::Ticks UtcNow() const;
  engine::Ticks Offset() const;
  void Store();

  ISaveFeature* _saveFeature = nullptr;
  AnalyticsFeature* _analyticsFeature = nullptr;
  TimerFeature* _timerFeature = nullptr;
  engine::Handle<RewardManager> rewardManager_;
  std::optional<engine::Ticks> lastExitTime_;
  int sceneIncome_ = 0;
  int offlineIncome_ = 0;
};

}  // namespace game
