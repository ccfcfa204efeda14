/*
 * Burns one room of a zone and returns it to service when the fire ends. A fire starts from
 * Activate or TryToStartFire, which both draw a room and hand it to StartFire. It ends through the
 * room's fittings or through a room upgrade, and both lead to Deactivate. Activated says the
 * incident is on and burning_ that a room is actually alight, so the two are checked separately.
 */
#include "game/shelter/incidents/FireIncident.h"

#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "game/kit/activators/Interact.h"
#include "game/shelter/rooms/RoomController.h"
#include "game/shelter/workers/ActivatorWorker.h"
#include "game/shelter/zones/Event.h"

namespace game {

// --- The room's fittings -------------------------------------------------------------------------

void RoomFireController::OnCreated() {
  if (!OnIncidentActivate) OnIncidentActivate = engine::Handle<Interact>(object().GetComponent<Interact>());
}

void RoomFireController::StartIncident() {
  if (Interact* show = OnIncidentActivate.Get()) show->Activate();
}

// The link is dropped before the incident is told to end, so a repeated call finds nothing to
// deactivate.
void RoomFireController::EndIncident() {
  FireIncident* linked = fireIncident.Get();
  fireIncident = engine::Handle<FireIncident>();
  if (linked != nullptr) linked->Deactivate();
}

void RoomFireController::Describe(engine::Schema<RoomFireController>& controller) {
  using Self = RoomFireController;
  controller.Base<engine::Component>()
      .Field("OnIncidentActivate", &Self::OnIncidentActivate)
      .Field("playerCheckDistance", &Self::playerCheckDistance)
      .Operation("StartIncident", &Self::StartIncident)
      .Operation("EndIncident", &Self::EndIncident);
}

// --- The fire ------------------------------------------------------------------------------------

namespace {

RoomFireController* FittingsOf(RoomController* room) {
  return room != nullptr ? room->object().GetComponentInChildren<RoomFireController>(true) : nullptr;
}

}  // namespace

bool FireIncident::IsPlayerNearby(RoomController* candidate) {
  // A room without fittings counts as near whether or not there is a player: a fire there
  // could never be put out.
  RoomFireController* fittings = FittingsOf(candidate);
  // The answer also acts as a filter: GetAvailableRoom skips near rooms, so a room without
  // fittings is never chosen.
  if (fittings == nullptr) return true;
  engine::Transform* player = PlayerTransform();
  if (player == nullptr) return false;
  // The limit is inclusive: with a check distance of 5, a player exactly 5 away still blocks the
  // fire.
  return glm::distance(candidate->transform().position(), player->position()) <=
         fittings->PlayerCheckDistance();
}

RoomController* FireIncident::GetAvailableRoom() {
  Event* zone = roomEvent.Get();
  if (zone == nullptr || zone->Rooms.empty()) return nullptr;
  // The shuffle works on a copy, leaving the zone's own room order alone. It swaps from the back:
  // with three rooms, i is 2 and then 1. Taking the first suitable room afterwards gives a random
  // pick without drawing the same room twice.
  std::vector<engine::Handle<RoomController>> shuffled = zone->Rooms;
  for (int i = static_cast<int>(shuffled.size()) - 1; i >= 1; --i) {
    int j = world().random.Range(0, i + 1);
    std::swap(shuffled[static_cast<size_t>(i)], shuffled[static_cast<size_t>(j)]);
  }
  for (const engine::Handle<RoomController>& held : shuffled) {
    if (RoomController* candidate = held.Get(); candidate != nullptr && !IsPlayerNearby(candidate))
      return candidate;
  }
  return nullptr;
}

// Stores the room it found, or an empty handle when there is none. This is no reservation, because
// Activate draws again.
bool FireIncident::Check() {
  if (Activated) return false;
  RoomController* found = GetAvailableRoom();
  room = engine::Handle<RoomController>(found);
  return found != nullptr;
}

void FireIncident::Activate(IncidentsManager* by) {
  if (burning_) return;
  // Drawn afresh, since the player may have moved since Check; the room can differ from the one
  // found there.
  RoomController* chosen = GetAvailableRoom();
  if (chosen == nullptr) {
    // No room to burn: the incident stays off, with no hint and no reward.
    manager = engine::Handle<IncidentsManager>(by);
    return;
  }
  Incident::Activate(by);
  StartFire(chosen);
}

// Lets an incident that is already on start a fire when nothing burns, without running the
// activation steps again.
void FireIncident::TryToStartFire() {
  if (!burning_ && Activated) {
    if (RoomController* chosen = GetAvailableRoom()) StartFire(chosen);
  }
}

void FireIncident::StartFire(RoomController* burning) {
  room = engine::Handle<RoomController>(burning);
  burning_ = true;
  upgrade_.Subscribe(burning, *this, [this](int level) { EventHandler(level); });
  RoomFireController* fittings = FittingsOf(burning);
  // The link must be in place before StartIncident shows the fire, because EndIncident reaches
  // this incident only through it.
  if (fittings != nullptr) fittings->fireIncident = engine::Handle<FireIncident>(this);
  burning->SetBusy();
  if (fittings != nullptr) fittings->StartIncident();
  burning->CleraRoom(false);
  CameraShowAndBack(&burning->transform(), CameraStayTimeOnEndPoint);
  ArrowToTarget(&burning->transform());
}

void FireIncident::ResetWorkStates() {
  RoomController* burnt = room.Get();
  if (burnt == nullptr) return;
  // Iterates over a copy, so the loop stays valid even if restarting a worker changes the room's
  // list. Workers of other types are left as they are.
  std::vector<engine::Handle<WorkerActor>> crew = burnt->Workers;
  for (const engine::Handle<WorkerActor>& held : crew) {
    auto* worker = dynamic_cast<ActivatorWorker*>(held.Get());
    if (worker == nullptr) continue;
    worker->OnStart();
    worker->GoToNextPoint();
  }
}

// Does nothing unless the incident is on, so the pad and an upgrade can both report the end.
void FireIncident::Deactivate() {
  if (!Activated) return;
  Incident::Deactivate();
  Activated = false;
  burning_ = false;
  upgrade_.Unsubscribe();
  RoomController* burnt = room.Get();
  // The link is cleared only if it still points here, so a link to another incident survives.
  if (RoomFireController* fittings = FittingsOf(burnt);
      fittings != nullptr && fittings->fireIncident.Get() == this)
    fittings->fireIncident = engine::Handle<FireIncident>();
  if (burnt != nullptr) burnt->SetFree();
  ResetWorkStates();
  if (Event* zone = roomEvent.Get()) zone->SetFree();
}

void FireIncident::Describe(engine::Schema<FireIncident>& incident) {
  using Self = FireIncident;
  incident.Base<Incident>()
      .Field("roomEvent", &Self::roomEvent)
      .Field("CameraStayTimeOnEndPoint", &Self::CameraStayTimeOnEndPoint)
      .Operation("TryToStartFire", &Self::TryToStartFire)
      .Operation("ResetWorkStates", &Self::ResetWorkStates);
}

void FireIncident::EventHandler(int /*level*/) { Deactivate(); }

}  // namespace game
