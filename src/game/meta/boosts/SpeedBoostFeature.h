#pragma once

#include <string_view>

#include "engine/core/Signal.h"
#include "engine/reflect/Schema.h"
#include "game/framework/core/BaseFeature.h"

namespace game {

class ISaveFeature;
class MonoFeature;
class RuntimeUIFeature;

/// The vehicle speed boost: puts the player on a one-wheeler (1), a barrel (2) or a trolley (3)
/// for a while, or on the one-wheeler for good. It counts the time down on game time each
/// frame, keeps the state in the player's file (at every change, at pause and at quit) and
/// announces each change; the player's vehicle, the offer pad, the offer itself and the corner
/// timer listen.
class SpeedBoostFeature : public BaseFeature<> {
 public:
  static constexpr std::string_view SpeedBoostIsActiveKey = "SpeedBoostConditionKey_12433sadfsg";
  static constexpr std::string_view SpeedBoostTimeRemainingKey = "SpeedBoostTimeRemainingKey_12433sadfsg";
  static constexpr std::string_view SpeedBoostTypeKey = "SpeedBoostTypeKey_12433sadfsg";
  static constexpr std::string_view PermaBoostKey = "PermaBoostKey_12433sadfsg";
  static constexpr std::string_view CornerTimerPath = "UI/Timers/CornerTimer_SpeedBoost";
  static constexpr int PermaBoostType = 1;
  static constexpr float PermaBoostSeconds = 999999;

  ISaveFeature* _saveFeature = nullptr;
  MonoFeature* _monoFeature = nullptr;
  RuntimeUIFeature* _runtimeUIFeature = nullptr;

  engine::Signal<int> OnBoostStateChangedAction;
  engine::Signal<float> OnRemainingTimeUpdatedAction;
  engine::Signal<> OnTimerStartedAction;
  engine::Signal<> OnTimerFinishedAction;
  engine::Signal<> OnPermaBoost;

  /// Places the corner timer, listens to the hub and restores the saved boost.
  void Initialize();
  void Dispose() override;

  /// Starts a timed boost of `timeRemaining` seconds, replacing a running one. While the boost
  /// is permanent a timed offer changes nothing: the one-wheeler stays for good.
  void StartSpeedBoost(float timeRemaining, int speedBoostType);
  /// Puts the player on the one-wheeler for good and stores that once.
  void GivePermaBoostState();
  /// Ends a timed boost; a permanent one stays.
  void RemoveBoost();

  void SaveSpeedBoostState();
  void LoadSpeedBoostState();
  void LoadPermaBoostState();

  void Update(float dt) { UpdateTimer(dt); }
  void UpdateTimer(float dt);
  /// The hub's pause event: true while the application is being paused (saves), false when it
  /// comes back (loads).
  void ResumeState(bool isResume);
  void StartTimer(float timeRemaining);
  void OnTimerFinished();

  int SpeedBoostType() const { return _speedBoostType; }
  /// Records the old type and announces a real change.
  void SetSpeedBoostType(int type);
  float GetRemainingTime() const { return _timeRemaining; }
  int GetPreviousType() const { return _previousBoostType; }
  bool IsPermaBoost() const { return _isPermaBoost; }
  bool IsBoostActive() const { return _isBoostActive; }

  static void Describe(engine::Schema<SpeedBoostFeature>& feature);

 private:
  void Begin(float timeRemaining, int speedBoostType);

  int _speedBoostType = 0;
  int _previousBoostType = -1;
  float _timeRemaining = 0;
  bool _isBoostActive = false;
  bool _isPermaBoost = false;
  engine::Connection update_;
  engine::Connection quit_;
  engine::Connection pause_;
};

}  // namespace game
