#pragma once

#include <string>
#include <vector>

#include "engine/scene/EventList.h"
#include "game/kit/animation/AnimationData.h"
#include "game/shelter/incidents/Incident.h"
#include "game/shelter/incidents/RoomUpgradeLink.h"

namespace engine {
class ParticleEmitter;
}

namespace game {

class Event;
class EventActor;
class RoomController;
class SetAnimationParameter;
class TaserImpact;

/// One brawling group of a food fight: the hobos of its template fight until the player
/// tasers them on the group's pad, then they walk out of the shelter.
class FoodFightController : public engine::Component {
 public:
  std::vector<engine::Handle<EventActor>> Hobos;
  std::vector<AnimationData> HoboStartAnimations;
  std::vector<AnimationData> HoboEndAnimations;
  engine::EventList<> OnFightStart;
  engine::EventList<> OnFightEnd;
  engine::Handle<SetAnimationParameter> playerAnimator;
  std::vector<engine::Handle<TaserImpact>> TaserImpacts;
  bool FightEnd = false;

  void OnCreated() override;
  void StartIncident(const std::vector<AnimationData>& start, const std::vector<AnimationData>& end);
  void StartTaserImpact();
  void EndTaserImpact();
  /// Once only: the hobos calm down, leave the group and walk out.
  void EndIncident();

  static void Describe(engine::Schema<FoodFightController>& controller);
};

/// A food fight in the kitchen's last used room: smoke, the queue sent away, and brawling
/// groups that the player tasers one by one on their pads. It does not break out while the
/// player stands near the room, and an upgrade of the room ends it at once.
class FoodFightIncident : public Incident {
 public:
  engine::Handle<Event> KitchenEvent;
  bool FightStarted = false;
  std::vector<AnimationData> HoboStartAnimations;
  std::vector<AnimationData> HoboEndAnimations;
  engine::Handle<RoomController> room;
  float CameraStayTimeOnEndPoint = 2;
  int fightCount = 4;
  float playerCheckDistance = 10;
  std::vector<engine::Handle<engine::Transform>> FightSpawnPoints;
  /// Templates of the fight groups, used in turn.
  std::vector<std::string> ActivatorPrefab;
  engine::Handle<engine::ParticleEmitter> SmokeParticle;
  int completeFight = 0;
  std::vector<engine::Handle<FoodFightController>> foodFightControllers;

  bool Check() override;
  void Activate(IncidentsManager* by) override;
  void Deactivate() override;
  /// The room was upgraded (to any level): the incident ends.
  void EventHandler(int level);
  /// Counts one resolved group of the running fight.
  void CheckComplete();
  void LockQueue();
  void FreeQueue();
  void ResetWorkStates();
  bool IsPlayerNearby(RoomController* candidate);

  static void Describe(engine::Schema<FoodFightIncident>& incident);

 private:
  void GroupResolved(unsigned fight);

  RoomUpgradeLink upgrade_;
  /// Counts the fights begun, so that a pad left from an earlier fight counts for nothing.
  unsigned fight_ = 0;
};

}  // namespace game
