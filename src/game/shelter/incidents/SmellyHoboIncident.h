#pragma once

#include <string>
#include <vector>

#include "engine/core/Signal.h"
#include "game/kit/animation/AnimationData.h"
#include "game/shelter/incidents/Incident.h"

namespace game {

class BotNavigation;
class Event;
class LookAtConstraint;
class SmellyHoboIncident;

/// The smelly hobo itself: patrols its route in a loop, 2 s at each point, stunning the
/// hobos its smell reaches (the template wires its trigger to its stun effect). Destroying it
/// resolves the incident, unless the scene itself is ending.
class SmellyHoboActor : public engine::Component {
 public:
  static constexpr double PauseSeconds = 2;

  engine::Handle<SmellyHoboIncident> manager;
  engine::Handle<BotNavigation> navigator;
  int index = -1;
  std::vector<engine::Handle<engine::Transform>> points;

  void OnCreated() override;
  void OnDestroyed() override;
  void SetUpRadius(float radius);
  void SetUpSpeed(float speed);
  void StartMove(SmellyHoboIncident* incident);
  void GoToNextPoint();
  /// Stands still: the pending walk and the pause before it are dropped.
  void StopMove();
  void ArrowToShowers();

  static void Describe(engine::Schema<SmellyHoboActor>& actor);

 private:
  unsigned patrol_ = 0;
  bool sceneEnding_ = false;
  engine::Connection unloading_;
};

/// A smelly hobo appears and patrols the shelter; the player carries it to the showers,
/// where it is washed away, and frees the hobos it stunned.
class SmellyHoboIncident : public Incident {
 public:
  engine::Handle<Event> BathroomEvent;
  engine::Handle<engine::Transform> SpawnPoint;
  std::string SmellyHoboPrefab;
  std::vector<engine::Handle<engine::Transform>> MovePoints;
  std::string StunActivator;
  std::vector<AnimationData> StunAnimation;
  std::vector<AnimationData> UnStunAnimation;
  engine::Handle<LookAtConstraint> ArowToShowers;
  bool isSpawned = false;
  /// The patrol route in use.
  std::vector<engine::Handle<engine::Transform>> route;

  bool Check() override;
  void Activate(IncidentsManager* by) override;
  void Deactivate() override;
  /// The route: the scene's patrol points named by the configuration, missing ones left out.
  void SetUpPoints();
  void ArrowToShowers();

  static void Describe(engine::Schema<SmellyHoboIncident>& incident);

 private:
  engine::Handle<engine::Object> hobo_;
};

}  // namespace game
