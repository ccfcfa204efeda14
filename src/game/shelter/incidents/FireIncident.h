#pragma once

#include "game/shelter/incidents/Incident.h"
#include "game/shelter/incidents/RoomUpgradeLink.h"

namespace game {

class Event;
class FireIncident;
class Interact;
class RoomController;

/// The fire fittings of a room that can burn: what shows the flames and the extinguishing
/// pad, and how close the player may be for a fire to start here.
class RoomFireController : public engine::Component {
 public:
  engine::Handle<FireIncident> fireIncident;
  engine::Handle<Interact> OnIncidentActivate;
  float playerCheckDistance = 5;

  float PlayerCheckDistance() const { return playerCheckDistance; }
  void OnCreated() override;
  void StartIncident();
  /// The fire is out: ends the linked fire and forgets it, so an old room never ends a later fire.
  void EndIncident();

  static void Describe(engine::Schema<RoomFireController>& controller);
};

/// A fire in a room of a zone, away from the player: the room is out of service and its
/// stations are cleared until the player fills its extinguishing pad.
class FireIncident : public Incident {
 public:
  engine::Handle<Event> roomEvent;
  engine::Handle<RoomController> room;
  float CameraStayTimeOnEndPoint = 2;

  bool Check() override;
  void Activate(IncidentsManager* by) override;
  void Deactivate() override;
  /// The room was upgraded (to any level): the incident ends.
  void EventHandler(int level);
  /// A random room of the zone that the player is not near, or none.
  RoomController* GetAvailableRoom();
  void TryToStartFire();
  void ResetWorkStates();
  bool IsPlayerNearby(RoomController* candidate);

  static void Describe(engine::Schema<FireIncident>& incident);

 private:
  void StartFire(RoomController* burning);

  RoomUpgradeLink upgrade_;
  bool burning_ = false;
};

}  // namespace game
