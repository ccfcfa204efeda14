#pragma once

#include <optional>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Clock.h"
#include "engine/core/Signal.h"
#include "engine/scene/EventList.h"
#include "game/framework/core/BaseController.h"
#include "game/kit/animation/AnimationData.h"
#include "game/shelter/events/Checkpoint.h"
#include "game/shelter/events/StageConfigs.h"
#include "game/shelter/incidents/IActivatedEvent.h"

namespace engine {
class Collider;
class WorldText;
}  // namespace engine

namespace game {

class AnalyticsFeature;
class BotNavigation;
class CornerTimersFeature;
class EventActor;
class EventSlider;
class IncidentsManager;
class MoneyStack;
class Point;
class QueueAndStackActivator;
class RepetebleActivatorBase;
class RewardedVideoBannerManager;
class RewardedVideoConfig;
class RuntimeUIFeature;
class SceneFeature;
class SpawnAndStack;
class StackManager;
class UI_CornerTimer;

/// A celebrity who can play the stage, and the stage dressing that belongs to them.
struct Celebrity_EnviromentPair {
  std::string Celebrity;
  engine::Handle<engine::Object> SceneEnviroment;

  static void Describe(engine::Schema<Celebrity_EnviromentPair>& pair) {
    pair.Field("Celebrity", &Celebrity_EnviromentPair::Celebrity)
        .Field("SceneEnviroment", &Celebrity_EnviromentPair::SceneEnviroment);
  }
};

/// The stage's timed event. The player fills the ticket stack; full, it makes the stage ready,
/// and the scheduler's turn starts a countdown (none on the first run), then a concert: a
/// celebrity walks on stage, hobos queue at the reception for tickets and sit down, and every
/// ticket through the stack moves the bar over three checkpoints. The concert ends when the
/// stack runs dry or the last checkpoint is reached, and pays the last checkpoint's money as
/// banknotes. A concert ended early (before the performance, or by leaving the shelter) leaves
/// no celebrity, bar or countdown behind.
class StageRoom : public BaseController<StageEventConfig>, public IActivatedEvent {
 public:
  static constexpr const char* SliderPath = "UI/Slider/Event_Slider";
  static constexpr const char* PlayedKey = "starEventCountPlayed";
  static constexpr int kPlayerWaitSeconds = 60;

  float rewardStackMultiplier = 0;
  engine::Handle<StackManager> ticketStack;
  engine::Handle<SpawnAndStack> TicketStack;
  engine::Handle<MoneyStack> moneyStack;
  float TimeBeforeConcertStart = 240;
  std::vector<Checkpoint> ticketCheckpoints;
  engine::Handle<engine::Object> StackSlider;
  engine::Handle<engine::Object> ReceptionSlider;
  engine::Handle<engine::WorldText> TimerText;
  std::string cornerTimerName = "Celebrity";
  engine::Handle<RewardedVideoBannerManager> RV_Banner;
  engine::Handle<RewardedVideoConfig> RV_Config;
  engine::Handle<RewardedVideoConfig> RVCapacity_Config;
  engine::Handle<engine::Transform> CelebritieSpawnPoint;
  float delayBeforeCelebritySpawn = 10;
  std::vector<Celebrity_EnviromentPair> Celebrities;
  engine::Handle<engine::Transform> targetPoint;
  engine::Handle<RepetebleActivatorBase> HobosSpawnerActivator;
  engine::Handle<QueueAndStackActivator> QueueActivator;
  engine::Handle<engine::Collider> CarryInputCollider;
  std::vector<engine::Handle<Point>> SittingPoints;
  AnimationData HobbosSitAnimation;
  AnimationData HobbosStandAnimation;
  engine::EventList<> OnCelebritySpawned;
  engine::EventList<> OnEventStarted;
  engine::EventList<> OnEventFinished;
  engine::EventList<> OnFull;
  int WarningThreshold = 2;

  bool eventActive = false;
  bool firstRun = false;
  CheckpointProgress progress;
  int selledTickets = 0;
  float countdown = 0;
  float stopedCountdown = 0;
  std::optional<engine::Ticks> savedTime;
  bool isTimerSpawned = false;
  int currentRewardIndex = -1;
  int supplyCount = 0;
  bool tookNewTickets = false;
  bool PlayerInRoom = false;
  int currentCelebrityIndex = 0;
  std::optional<Celebrity_EnviromentPair> LastUsed;
  engine::Handle<BotNavigation> lastBot;
  engine::Handle<IncidentsManager> manager;
  engine::Handle<EventSlider> eventSlider;
  engine::Handle<UI_CornerTimer> cornerTimer;

  bool TryStartEvent(IncidentsManager* by) override;
  void DeactivateEvent() override;
  void SetFirstRun() { firstRun = true; }
  void SetPlayerInRoom(bool inRoom) { PlayerInRoom = inRoom; }
  void SetTookNewTickets(bool took) { tookNewTickets = took; }
  void TryAddSupplyCount();
  void SetHobo(EventActor* hobo);
  void InstantStartConcert();
  void StartConcert();
  void StartDelayTimer();
  void StopDelayTimer();
  void ResumeDelayTimer();
  void SetDifficultyConfig(std::shared_ptr<StageDifficultyConfig> difficulty);
  void SetGoalIndexForChange(int index);
  void SetGoal(int goal);
  void UpdateRewardsByManager();
  void StartCapacityRV();
  void CheckBlinking();
  void SaveCurrentTime();
  int GetSecondsSinceSaved() const;
  float GetTimeRemaining() const { return TimeBeforeConcertStart; }
  engine::Task FinishConcert();
  /// Counts one ticket through the stack.
  void UpdateIncomeSlider();
  int LastGoal() const { return ticketCheckpoints.empty() ? 0 : ticketCheckpoints.back().goal; }
  /// "mm:ss" of whole seconds.
  static std::string TimeText(float seconds);

  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnDestroyed() override;

  static void Describe(engine::Schema<StageRoom>& stage);

 private:
  void OnTicketStackFull();
  engine::Task Countdown(float seconds);
  void ShowCountdown(float seconds);
  void SpawnCornerTimer();
  void DestroyCornerTimer();
  engine::Task SpawnNextCelebrity(int run);
  engine::Task PerformanceStart(int run);
  engine::Task ClearPoint(size_t seat);
  void BeforeSceneLoaded();
  bool StillRunning(int run) const { return eventActive && run == run_; }
  void StartFinish() { static_cast<void>(FinishConcert()); }
  engine::Object* SeatOccupant(size_t seat) const;

  RuntimeUIFeature* _runtimeUIFeature = nullptr;
  CornerTimersFeature* _cornerTimersFeature = nullptr;
  SceneFeature* _sceneFeature = nullptr;
  AnalyticsFeature* _analyticsFeature = nullptr;
  engine::Task countdownRoutine_;
  /// A countdown that was stopped before its end, and may be resumed.
  bool countdownHeld_ = false;
  int run_ = 0;
  std::vector<engine::Handle<engine::Object>> occupants_;
  std::vector<size_t> UsedPoints;
  engine::Connection full_;
  engine::Connection counter_;
  engine::Connection empty_;
  engine::Connection added_;
  engine::Connection removed_;
  engine::Connection sceneLeave_;
};

}  // namespace game
