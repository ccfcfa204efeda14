#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"
#include "game/shelter/upgrades/RoomData.h"

namespace game {

class DiInstanceGenerator;
class Event;
class RoomController;

/// The anchor of an upgradable room: it holds the room in service, the levels still to come
/// (three variants each) and the camera point from which the chooser shows the room. It makes
/// a variant's copy in its place, and when a variant is taken it moves the room's workers and
/// zone over to it, opens it and tells its listeners which variant it was (1, 2 or 3).
class RoomUpgradeController : public engine::Component {
 public:
  engine::Handle<Event> event;
  /// The pending levels, next first; an applied level is removed.
  std::vector<RoomUpgrade> upgrades;
  engine::Handle<engine::Object> CurentRoomGameobject;
  /// Raised after every upgrade with the variant index taken.
  engine::EventList<int> OnUpgrade;
  /// One list per level, next first; raised and removed at each upgrade.
  std::vector<engine::EventList<>> onUpgrades;
  engine::Handle<engine::Transform> CameraPoint;
  /// The variant made last.
  std::shared_ptr<RoomData> roomData;

  void OnCreated() override;

  /// Makes a copy of the next level's variant of that index under the anchor; nullptr when no
  /// level is pending or the variant has no template.
  engine::Object* Spawn(int index);
  /// Puts `room` in service as the variant of that index and applies the next level.
  void Upgrade(engine::Object* room, int index);
  /// Takes the room in service out of its zone, clears its stations and holds it busy.
  void ClearRoom();
  /// The next pending level, or nullptr (with an error) when none is left.
  RoomUpgrade* GetRoomUpgrade();
  bool HasPendingUpgrade() const { return !upgrades.empty(); }
  void SetCurrentCameraPoint();
  void SetNextCameraPoint();
  RoomController* CurrentRoom() const;

  static void Describe(engine::Schema<RoomUpgradeController>& controller);

 private:
  DiInstanceGenerator* _diInstanceGenerator = nullptr;
};

}  // namespace game
