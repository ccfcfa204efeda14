#pragma once

#include <vector>

#include "game/kit/animation/AnimationData.h"
#include "game/shelter/incidents/Incident.h"
#include "game/shelter/incidents/RoomUpgradeLink.h"

namespace game {

class DirectedProgressActivator;
class Event;
class EventActor;
class EventPoint;
class Interact;
class RoomAnarchyIncident;
class RoomController;

/// The anarchy fittings of one sleeping room: where the recruited hobo stands, what shows
/// the disorder, and the pads with which the player restores order.
class RoomAnarchyController : public engine::Component {
 public:
  engine::Handle<game::RoomAnarchyIncident> RoomAnarchyIncident;
  engine::Handle<Interact> OnIncidentActivate;
  engine::Handle<engine::Transform> hoboStandPoint;
  std::vector<engine::Handle<DirectedProgressActivator>> progressActivators;

  void OnCreated() override;
  void StartIncident();
  void SetupActivators(int capacity);
  /// The room's pads are full: ends the linked incident, then forgets it.
  void EndIncident();

  static void Describe(engine::Schema<RoomAnarchyController>& controller);
};

/// A hobo admitted to the sleeping zone is recruited to block its room instead of sleeping:
/// the room is out of service until the player fills the room's anarchy pads. Activation
/// only arms it; it breaks out when the zone next admits a hobo and that hobo arrives.
class RoomAnarchyIncident : public Incident {
 public:
  engine::Handle<Event> SleepingEvent;
  std::vector<AnimationData> HoboStartAnimations;
  std::vector<AnimationData> HoboEndAnimations;
  engine::Vec3 HoboRotation{0};
  engine::Handle<RoomController> room;
  float CameraStayTimeOnEndPoint = 2;
  engine::Handle<EventActor> RecruitedHobo;

  void OnCreated() override;
  void Activate(IncidentsManager* by) override;
  void Deactivate() override;
  /// The room was upgraded (to any level): the incident ends.
  void EventHandler(int level);
  void TryToRecruitHobo();

  static void Describe(engine::Schema<RoomAnarchyIncident>& incident);

 private:
  void HoboArrived(engine::Handle<EventActor> hobo, engine::Handle<EventPoint> station);

  RoomUpgradeLink upgrade_;
  engine::Handle<RoomAnarchyController> controller_;
};

}  // namespace game
