#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Signal.h"
#include "engine/scene/EventList.h"
#include "game/framework/core/BaseController.h"
#include "game/kit/animation/AnimationData.h"
#include "game/shelter/events/Checkpoint.h"
#include "game/shelter/events/EmergencyConfigs.h"
#include "game/shelter/events/Medicine.h"
#include "game/shelter/incidents/IActivatedEvent.h"

namespace game {

class AnalyticsFeature;
class EventActor;
class EventSlider;
class IDailyTaskProgress;
class IncidentsManager;
class MedicalBed;
class MoneyStack;
class MultipleSpawner;
class PatientActor;
class Queue;
class RewardedVideoBannerManager;
class RewardedVideoConfig;
class RuntimeUIFeature;
class TweenAnimation;

enum class PatientMoveToBedType { WithRoll = 0, Parabolically = 1, Linear = 2 };
constexpr auto EnumNames(PatientMoveToBedType) {
  return std::array<std::string_view, 3>{"WithRoll", "Parabolically", "Linear"};
}

/// The emergency room's timed event. Paramedics carry patients through a waiting line to the
/// room's beds; each bed shows the medicine its patient needs and the player fetches it. Every
/// cure frees a bed for the next patient until the last checkpoint's count is healed, or the
/// countdown ends and the player may finish the rest through an offer; otherwise the patients
/// die. The reward of the last checkpoint reached is paid as banknotes into the room's stack.
/// Whatever ends the event (the last cure, the clock, the developer key, leaving the shelter),
/// its waits stop there: no bar, overlay or cure handler is left behind.
class EmergencyRoom : public BaseController<EmergencyEventConfig>, public IActivatedEvent {
 public:
  static constexpr const char* SliderPath = "UI/Slider/Event_Slider";
  static constexpr const char* RedScreenPath = "UI/ScreenEffect/RedScreen";
  static constexpr const char* PlayedKey = "EmergencyEventCountPlayed";

  float eventTimer = 0;
  bool eventActive = false;
  std::shared_ptr<game::TypeOfMedicine> LastMedicine;
  PatientMoveToBedType MoveToBedType = PatientMoveToBedType::WithRoll;
  std::vector<std::shared_ptr<game::TypeOfMedicine>> TypeOfMedicine;
  std::vector<WakeUpAnimation> RandomWakeUpAnimations;
  std::vector<engine::Handle<MedicalBed>> BedPoints;
  std::vector<AnimationData> DeathAnimation;
  engine::Handle<MoneyStack> moneyStack;
  engine::Handle<Queue> PatientsQueue;
  engine::Handle<MultipleSpawner> PatientSpawnerActivator;
  engine::Handle<RewardedVideoBannerManager> RV_Banner;
  std::vector<Checkpoint> patientCheckpoints;
  engine::Handle<RewardedVideoConfig> RV_Config;
  int RV_Banner_Price = 0;
  engine::Handle<TweenAnimation> RedScreen;
  engine::EventList<> OnAwake;
  engine::EventList<> OnEventStarted;
  engine::EventList<> OnPatientsSpawned;
  engine::EventList<> OnEventTimerEnd;
  engine::EventList<> OnEventFinished;
  CheckpointProgress progress;
  int spawnedPatients = 0;
  int curedPatients = 0;
  int activeBedCount = 0;
  bool visitedEmergency = false;
  engine::Handle<EventSlider> _eventSlider;
  int currentRewardIndex = 0;
  bool TutorialRedScreenState = false;
  engine::Handle<IncidentsManager> manager;

  bool TryStartEvent(IncidentsManager* by) override;
  void DeactivateEvent() override;
  bool Check() const;
  engine::Task StartEvent();
  engine::Task FinishEvent(bool successful);
  void SetPatient(EventActor* hobo);
  void UpdateIncomeSlider();
  void TryNextPatientLaunch();
  void NextPatientLaunch();
  int GetRemainingPatients() const { return LastGoal() - curedPatients; }
  void MarkVisited() { visitedEmergency = true; }
  void SetDifficultyConfig(std::shared_ptr<EmergencyDifficultyConfig> difficulty);
  void UpdateRewardsByManager();
  void SetIndexForChange(int rewardIndex);
  void SetReward(int reward);
  void SetTutorialRedScreenState(bool active) { TutorialRedScreenState = active; }
  void RedScreenActivate();
  void RedScreenDeactivate();
  /// The patients of one event: the last checkpoint's goal.
  int LastGoal() const;
  int currentCheckpointIndex() const { return progress.currentCheckpointIndex; }
  int earnedMoney() const { return progress.earnedMoney; }

  void OnCreated() override;
  void OnDestroyed() override;
  void Frame(float dt);

  static void Describe(engine::Schema<EmergencyRoom>& room);

 private:
  std::shared_ptr<game::TypeOfMedicine> GetRandomMedicine();
  /// The stretcher's ride to bed `index`, its landing on the bed and the arrival.
  engine::Task Ride(engine::Handle<MedicalBed> bed, engine::Handle<PatientActor> patient, int index);
  /// One more patient healed: the count, the checkpoint rule and the bar.
  void CountCure();
  bool StillRunning(int run) const { return eventActive && run == run_; }
  void StartEventNow() { static_cast<void>(StartEvent()); }
  void FinishEventNow(bool successful) { static_cast<void>(FinishEvent(successful)); }
  void RemoveCureHandlers();

  RuntimeUIFeature* _runtimeUIFeature = nullptr;
  AnalyticsFeature* _analyticsFeature = nullptr;
  IDailyTaskProgress* _dailyTaskFeature = nullptr;
  /// Which start this is, so that waits of an earlier event end with it.
  int run_ = 0;
  engine::Handle<engine::Object> redScreenObject_;
  std::vector<std::pair<engine::Handle<MedicalBed>, engine::Connection>> cureHandlers_;
  std::vector<std::pair<engine::Handle<MedicalBed>, engine::Task>> rides_;
};

}  // namespace game
