#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Signal.h"
#include "game/kit/animation/AnimationData.h"
#include "game/kit/tags/Tag.h"
#include "game/shelter/events/Checkpoint.h"
#include "game/shelter/events/PandemicConfigs.h"
#include "game/shelter/incidents/IActivatedEvent.h"
#include "game/shelter/incidents/Incident.h"

namespace game {

class Carry;
class EmergencyRoom;
class EventSlider;
class MoneyStack;
class ObjectGetter;
class PointWithRadius;
class RewardedVideoBannerManager;
class RewardedVideoConfig;
class RuntimeUIFeature;

/// The pandemic: sick hobos appear out of the camera's sight and wander about the shelter; the
/// player carries them to the car before the countdown ends. Every hobo the car takes counts
/// towards three checkpoints set as shares of the hobos and of the largest reward; the guide
/// arrow points to the nearest sick hobo while the player can carry one more, and to the car
/// once the carry is full. It is an incident that the scheduler also starts as a timed event,
/// and it runs only while the emergency room stands idle. Its end, early or late, cancels
/// everything it left pending on the bar.
class PandemicIncident : public Incident, public IActivatedEvent {
 public:
  static constexpr const char* SliderPath = "UI/Slider/Event_Slider";
  static constexpr const char* PlayedKey = "PandemicEventCountPlayed";
  static constexpr float kBlinkBeforeEnd = 10;

  engine::Handle<EmergencyRoom> PandemicRoom;
  std::shared_ptr<Tag> PandemicHoboTag;
  std::vector<std::string> PandemicHoboPrefabs;
  std::vector<engine::Handle<PointWithRadius>> SpawnPoints;
  std::vector<engine::Handle<engine::Transform>> WanderingPoints;
  std::vector<engine::Handle<engine::Object>> hobos;
  float HoboShowTime = 2;
  float HoboDespawnTime = 5;
  AnimationData SickAnimation;
  AnimationData DespawnAnimation;
  engine::Handle<ObjectGetter> Getter;
  engine::Handle<game::MoneyStack> MoneyStack;
  std::vector<PercentCheckpoint> Checkpoints;
  int HobosSpawnCount = 12;
  int SpawnCorrectingValue = 0;
  int MaxReward = 200;
  float RewardCoeff = 0.2f;
  int RewardCorrectingValue = 0;
  int correctedSpawnCount = 0;
  int correctedMaxReward = 0;
  bool visitedEmergency = false;
  CheckpointProgress progress;
  int HobosCount = 0;
  engine::Handle<RewardedVideoBannerManager> RV_Banner;
  engine::Handle<RewardedVideoConfig> RV_Config;
  int IncidentTime = 60;
  engine::Handle<EventSlider> _eventSlider;
  engine::Handle<Carry> PlayerCarry;
  engine::Handle<engine::Transform> NearestHobo;
  bool ShowHobo = true;

  bool Check() override;
  void Activate(IncidentsManager* by) override;
  void LogIncidentEnd_Analytic() override;
  void LogIncidentFail_Analytic() override;
  bool TryStartEvent(IncidentsManager* by) override;
  void DeactivateEvent() override;

  engine::Task End();
  void UpdateIncomeSlider();
  void MarkVisited() { visitedEmergency = true; }
  void StartBlinking();
  int GetRemainingHobos() const { return correctedSpawnCount - HobosCount; }
  void SetDifficultyConfig(std::shared_ptr<PandemicDifficultyConfig> difficulty);
  void AddHobosSpawnCount(std::shared_ptr<PandemicDifficultyConfig> difficulty);
  void AddHobosSpawnCount(int value) { HobosSpawnCount += value; }
  void AddIncidentTime(int value) { IncidentTime += value; }
  /// Works out this run's hobo count, largest reward and the checkpoints from them.
  void DrawCheckpoints();
  bool IsEnding() const { return ending_; }

  void OnStart() override;
  void OnDestroyed() override;
  void PhysicsStep(float dt);

  static void Describe(engine::Schema<PandemicIncident>& pandemic);

 private:
  engine::Task StartRoutine();
  engine::Task SpawnHobos();
  engine::Task BlinkLater(float seconds);
  engine::Task DeliveredLast();
  void AimAt(engine::Transform* target);
  engine::Transform* FindNearestHobo();
  void CountDelivery();
  void StartEnd() { static_cast<void>(End()); }
  void Unsubscribe();

  RuntimeUIFeature* _runtimeUIFeature = nullptr;
  engine::Connection delivered_;
  engine::Connection visited_;
  engine::Connection timerEnd_;
  engine::Task blink_;
  engine::Task start_;
  bool ending_ = false;
  int run_ = 0;
};

}  // namespace game
