/*
 * Swaps a room for its upgraded variant at a fixed anchor. Spawn builds a copy from the front
 * entry of the pending levels without touching the room in service, so several previews may be
 * made before a choice. Upgrade then puts one copy in service, hands over zone, outside stops and
 * workers, and drops the front level. The two camera methods place the anchor's camera point from
 * a room's own point, either the coming template's or the current room's.
 */
#include "game/shelter/upgrades/RoomUpgradeController.h"

#include <algorithm>

#include "engine/content/Assets.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "game/framework/core/DiInstanceGenerator.h"
#include "game/shelter/points/PreEventPoint.h"
#include "game/shelter/rooms/RoomController.h"
#include "game/shelter/workers/WorkerActor.h"
#include "game/shelter/zones/Event.h"

namespace game {

void RoomUpgradeController::OnCreated() {
  if (!CurentRoomGameobject) {
    engine::Log::Error("Missing 'CurentRoomGameobject' reference ({})", object().name);
    return;
  }
  // An event set in the scene wins; otherwise the first room's is taken. Upgrade later hands this
  // same event to each new room.
  if (!event) {
    if (RoomController* room = CurrentRoom()) event = room->Event;
  }
}

RoomController* RoomUpgradeController::CurrentRoom() const {
  engine::Object* room = CurentRoomGameobject.Get();
  return room != nullptr ? room->GetComponent<RoomController>() : nullptr;
}

RoomUpgrade* RoomUpgradeController::GetRoomUpgrade() {
  if (upgrades.empty()) {
    engine::Log::Error("Cant find room upgrade for room: {}", object().name);
    return nullptr;
  }
  // Points into the vector, so it must not be used after Upgrade erases the front level.
  return &upgrades.front();
}

engine::Object* RoomUpgradeController::Spawn(int index) {
  RoomUpgrade* level = GetRoomUpgrade();
  if (level == nullptr) return nullptr;
  const std::shared_ptr<RoomData>& variant = level->VariantFor(index);
  auto* assets = world().services.Get<engine::Assets>();
  engine::Object* prototype = variant && assets != nullptr ? assets->Prototype(variant->Prefab) : nullptr;
  if (prototype == nullptr) {
    engine::Log::Error("[RoomUpgradeController] {}: variant {} has no room template", object().name, index);
    return nullptr;
  }
  // Remembered at each preview too, so SetCurrentCameraPoint works with the offset of the variant
  // spawned last.
  roomData = variant;
  // The offset is added without being turned by the anchor: an anchor at (10, 0, 5) and an
  // adaptive Slide of (2, -1) give (12, 0, 4).
  engine::Vec3 position = transform().position() + variant->Offset();
  // The template's own turn is kept on top of the anchor's.
  engine::Quat rotation = transform().rotation() * prototype->transform().localRotation();
  // The fallback may use assets freely: a null assets would have left the prototype null and
  // returned above.
  engine::Object* made =
      _diInstanceGenerator != nullptr
          ? _diInstanceGenerator->CreatePrefabInstance(variant->Prefab, position, rotation, &transform())
          : assets->Instantiate(variant->Prefab, position, rotation, &transform());
  if (made == nullptr) return nullptr;
  if (variant->IsAdaptive) {
    if (auto* room = made->GetComponent<RoomController>())
      room->SetDoor(variant->DoorLocation, variant->CameraRotation);
  }
  return made;
}

void RoomUpgradeController::Upgrade(engine::Object* room, int index) {
  RoomController* old = CurrentRoom();
  std::vector<engine::Handle<WorkerActor>> workers;
  // Copied, so the loop below does not depend on the old room's list while workers leave that
  // room.
  if (old != nullptr) workers = old->Workers;
  // From here CurrentRoom() gives the new room, which is what the listeners called below will see.
  CurentRoomGameobject = engine::Handle<engine::Object>(room);
  RoomController* fresh = room != nullptr ? room->GetComponent<RoomController>() : nullptr;
  if (fresh != nullptr) {
    fresh->Event = event;
    // Stops that stand beside the old room outlive it (a room template cannot name them), so
    // its successor serves them: visitors still pass them and workers still find them there.
    if (old != nullptr) {
      for (const auto& entry : old->PreEventPoints) {
        PreEventPoint* stop = entry.Get();
        // Stops under the old room belong to it and are not carried over.
        if (stop == nullptr || stop->transform().IsChildOf(old->transform())) continue;
        // A stop the new room already lists is not added twice.
        if (std::find(fresh->PreEventPoints.begin(), fresh->PreEventPoints.end(), entry) ==
            fresh->PreEventPoints.end())
          fresh->PreEventPoints.push_back(entry);
      }
    }
  }
  for (const auto& handle : workers) {
    WorkerActor* worker = handle.Get();
    if (worker == nullptr) continue;
    if (old != nullptr) worker->RemoveRoom(old);
    if (fresh != nullptr) worker->AddRoom(fresh);
  }
  if (fresh != nullptr) fresh->OpenRoom();
  if (!onUpgrades.empty()) {
    // Copied and erased before the call, so a listener that reaches this vector meets the next
    // level's list and cannot destroy the one being run.
    engine::EventList<> calls = onUpgrades.front();
    onUpgrades.erase(onUpgrades.begin());
    calls.Invoke();
  }
  // Removed before OnUpgrade, so its listeners already see the following level at the front, or no
  // pending level after the last one.
  if (!upgrades.empty()) upgrades.erase(upgrades.begin());
  OnUpgrade.Invoke(index);
  if (Event* zone = event.Get(); zone != nullptr && zone->AutoActivate) zone->Activate();
}

void RoomUpgradeController::ClearRoom() {
  RoomController* room = CurrentRoom();
  if (room == nullptr) return;
  room->RemoveRoom();
  room->CleraRoom(false);
  room->SetBusy();
}

// The next room does not exist yet, so its camera point is read from the template of variant 1,
// the first preview the chooser makes. A template point at (0, 4, -3) with an adaptive Slide of
// (2, 1) gives (2, 4, -2).
void RoomUpgradeController::SetNextCameraPoint() {
  engine::Transform* point = CameraPoint.Get();
  if (point == nullptr || upgrades.empty() || !upgrades.front().Variant1) return;
  const RoomData& first = *upgrades.front().Variant1;
  auto* assets = world().services.Get<engine::Assets>();
  engine::Object* prototype = assets != nullptr ? assets->Prototype(first.Prefab) : nullptr;
  auto* room = prototype != nullptr ? prototype->GetComponent<RoomController>() : nullptr;
  engine::Transform* from = room != nullptr ? room->CameraPoint.Get() : nullptr;
  if (from == nullptr) return;
  point->SetLocalPosition(from->localPosition() + first.Offset());
  point->SetLocalRotation(from->localRotation());
}

void RoomUpgradeController::SetCurrentCameraPoint() {
  engine::Transform* point = CameraPoint.Get();
  RoomController* room = CurrentRoom();
  engine::Transform* from = room != nullptr ? room->CameraPoint.Get() : nullptr;
  if (point == nullptr || from == nullptr) return;
  // Before the first Spawn there is no variant data, and the room's point is used unshifted.
  engine::Vec3 offset = roomData ? roomData->Offset() : engine::Vec3(0.0f);
  point->SetLocalPosition(from->localPosition() + offset);
  point->SetLocalRotation(from->localRotation());
}

void RoomUpgradeController::Describe(engine::Schema<RoomUpgradeController>& controller) {
  controller.Base<engine::Component>()
      .Field("event", &RoomUpgradeController::event)
      .Field("upgrades", &RoomUpgradeController::upgrades)
      .Field("CurentRoomGameobject", &RoomUpgradeController::CurentRoomGameobject)
      .Field("OnUpgrade", &RoomUpgradeController::OnUpgrade)
      .Field("onUpgrades", &RoomUpgradeController::onUpgrades)
      .Field("CameraPoint", &RoomUpgradeController::CameraPoint)
      .Operation("ClearRoom", &RoomUpgradeController::ClearRoom)
      .Operation("SetCurrentCameraPoint", &RoomUpgradeController::SetCurrentCameraPoint)
      .Operation("SetNextCameraPoint", &RoomUpgradeController::SetNextCameraPoint)
      .Service(&RoomUpgradeController::_diInstanceGenerator);
}

}  // namespace game
