/*
 * Lets one hobo block a sleeping room until its pads are filled or the room is upgraded. Activate
 * only arms the incident; the sleeping zone's OnActivated signal then leads to TryToRecruitHobo,
 * which sends the hobo to the stand point, and HoboArrived takes the room out of service. The
 * room's controller and the incident hold handles to each other while they are linked. Both
 * endings, EndIncident on the controller and the upgrade handler, go through Deactivate, which
 * undoes the link and sends the hobo on.
 */
#include "game/shelter/incidents/RoomAnarchyIncident.h"

#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/scene/World.h"
#include "game/kit/activators/DirectedProgressActivator.h"
#include "game/kit/activators/Interact.h"
#include "game/shelter/bots/BotNavigation.h"
#include "game/shelter/points/EventPoint.h"
#include "game/shelter/rooms/RoomController.h"
#include "game/shelter/zones/Event.h"
#include "game/shelter/zones/EventActor.h"

namespace game {

// --- The room's fittings -------------------------------------------------------------------------

void RoomAnarchyController::OnCreated() {
  // A handle set in the scene data wins; the object's own Interact is only the fallback.
  if (!OnIncidentActivate) OnIncidentActivate = engine::Handle<Interact>(object().GetComponent<Interact>());
}

void RoomAnarchyController::StartIncident() {
  if (Interact* show = OnIncidentActivate.Get()) show->Activate();
}

void RoomAnarchyController::SetupActivators(int capacity) {
  for (const engine::Handle<DirectedProgressActivator>& held : progressActivators) {
    if (DirectedProgressActivator* pad = held.Get())
      pad->MaxCapacity = engine::SaturatingCast<uint32_t>(capacity);
  }
}

// The link is emptied before Deactivate runs, so a repeated call finds no incident and does
// nothing.
void RoomAnarchyController::EndIncident() {
  game::RoomAnarchyIncident* linked = RoomAnarchyIncident.Get();
  RoomAnarchyIncident = engine::Handle<game::RoomAnarchyIncident>();
  if (linked != nullptr) linked->Deactivate();
}

void RoomAnarchyController::Describe(engine::Schema<RoomAnarchyController>& controller) {
  using Self = RoomAnarchyController;
  controller.Base<engine::Component>()
      .Field("OnIncidentActivate", &Self::OnIncidentActivate)
      .Field("hoboStandPoint", &Self::hoboStandPoint)
      .Field("progressActivators", &Self::progressActivators)
      .Operation("StartIncident", &Self::StartIncident)
      .Operation("SetupActivators", &Self::SetupActivators)
      .Operation("EndIncident", &Self::EndIncident);
}

// --- The incident --------------------------------------------------------------------------------

void RoomAnarchyIncident::OnCreated() {
  // Connected once for the life of the incident, so the signal also arrives while it is not armed;
  // TryToRecruitHobo filters those calls out.
  if (Event* sleeping = SleepingEvent.Get())
    sleeping->OnActivated.AddOwned(engine::Handle<engine::Thing>(this), [this] { TryToRecruitHobo(); });
}

// The base Activate is left out here because no hobo or room is known yet. Activated set to true
// means "armed", not "under way".
void RoomAnarchyIncident::Activate(IncidentsManager* by) {
  manager = engine::Handle<IncidentsManager>(by);
  Activated = true;
}

void RoomAnarchyIncident::TryToRecruitHobo() {
  // RecruitedHobo limits each activation to one recruit: further admissions to the zone are
  // ignored until Deactivate empties it.
  if (!Activated || RecruitedHobo) return;
  Event* sleeping = SleepingEvent.Get();
  RoomController* blocked = sleeping != nullptr ? sleeping->LastUsedRoom.Get() : nullptr;
  EventActor* hobo = sleeping != nullptr ? sleeping->LastActor.Get() : nullptr;
  RoomAnarchyController* fittings =
      blocked != nullptr ? blocked->object().GetComponentInChildren<RoomAnarchyController>(true) : nullptr;
  BotNavigation* walker = hobo != nullptr ? hobo->Navigation() : nullptr;
  // Nothing has been changed up to here, so the incident stays armed and the next admission tries
  // again.
  if (blocked == nullptr || walker == nullptr || fittings == nullptr) {
    if (blocked != nullptr && fittings == nullptr)
      engine::Log::Warning("[RoomAnarchyIncident] room \"{}\" has no anarchy fittings", blocked->name());
    return;
  }
  room = engine::Handle<RoomController>(blocked);
  // Subscribed before the walk begins, so an upgrade that comes while the hobo is still on its way
  // ends the incident too.
  upgrade_.Subscribe(blocked, *this, [this](int level) { EventHandler(level); });
  RecruitedHobo = engine::Handle<EventActor>(hobo);
  // Drops what was to happen when the hobo reached its former goal. This has to come before the
  // incident's own listener is added below, which it would otherwise remove as well.
  walker->onStop.RemoveAllListeners();
  engine::Handle<EventPoint> station;
  // Finds the place the hobo holds in this room, so that HoboArrived can give it back. If it holds
  // none, station stays empty and that step is skipped.
  for (const engine::Handle<EventPoint>& held : blocked->EventPoints) {
    if (EventPoint* point = held.Get(); point != nullptr && point->actor.Get() == hobo) station = held;
  }
  controller_ = engine::Handle<RoomAnarchyController>(fittings);
  fittings->RoomAnarchyIncident = engine::Handle<RoomAnarchyIncident>(this);
  const auto* settings = ConfigAs<IncidentWithActivatorsConfig>();
  fittings->SetupActivators(settings != nullptr ? settings->activatorCapacity
                                                : IncidentWithActivatorsConfig().activatorCapacity);
  engine::Handle<EventActor> recruit(hobo);
  // The hobo and its place are captured as handles, so either may disappear during the walk and is
  // then seen as null on arrival. The listener is in place before GoTo, so no stop of this walk
  // can be missed.
  walker->onStop.AddListener(engine::Handle<engine::Thing>(this),
                             [this, recruit, station] { HoboArrived(recruit, station); });
  walker->GoTo(fittings->hoboStandPoint.Get() != nullptr ? fittings->hoboStandPoint.Get()
                                                         : &fittings->transform());
  SetHintLookPoint(&hobo->transform());
}

void RoomAnarchyIncident::HoboArrived(engine::Handle<EventActor> recruit,
                                      engine::Handle<EventPoint> station) {
  EventActor* hobo = recruit.Get();
  RoomController* blocked = room.Get();
  // The walk can outlast its incident. An arrival counts only if the incident is still active and
  // this hobo is still its recruit.
  if (!Activated || hobo == nullptr || RecruitedHobo.Get() != hobo || blocked == nullptr) return;
  ShowIncidentHint();
  blocked->SetBusy();
  // The hobo no longer uses its place, so the place is freed and its reference to the hobo removed
  // before the room is cleared.
  if (EventPoint* point = station.Get()) {
    point->SetFree();
    point->actor = engine::Handle<EventActor>();
  }
  // Multiplied on the right, HoboRotation turns the hobo relative to the way it faces: a quarter
  // turn about the vertical on top of an existing quarter turn gives a half turn.
  hobo->transform().SetRotation(hobo->transform().rotation() * engine::QuatFromEuler(HoboRotation));
  Apply(HoboStartAnimations, hobo->Animator());
  if (RoomAnarchyController* fittings = controller_.Get()) fittings->StartIncident();
  blocked->CleraRoom(true);
  CameraShowAndBack(&hobo->transform(), CameraStayTimeOnEndPoint);
  OnIncidentStart.Invoke();
  ShowAnimation = false;
  ArrowToTarget(&hobo->transform());
}

// Can come at any stage: armed without a recruit, during the walk, or with the room blocked. The
// handles that may be empty are therefore tested one by one.
void RoomAnarchyIncident::Deactivate() {
  if (!Activated) return;
  ShowOwnInterstitial(InterstitialParameterId::InterstitialOnIncidentCompleted_RoomAnarchy);
  Incident::Deactivate();
  // Activate set this flag itself, so it is cleared here as its counterpart.
  Activated = false;
  // An upgrade may have removed the recruit with its old room: then only the room is freed.
  if (EventActor* hobo = RecruitedHobo.Get()) {
    Apply(HoboEndAnimations, hobo->Animator());
    hobo->SetFree();
    hobo->GoToNextZone();
  }
  RecruitedHobo = engine::Handle<EventActor>();
  // Clears the controller's link only if it still points to this incident; a link to another one
  // is left alone. After EndIncident it is already empty.
  if (RoomAnarchyController* fittings = controller_.Get();
      fittings != nullptr && fittings->RoomAnarchyIncident.Get() == this)
    fittings->RoomAnarchyIncident = engine::Handle<RoomAnarchyIncident>();
  controller_ = engine::Handle<RoomAnarchyController>();
  upgrade_.Unsubscribe();
  if (RoomController* blocked = room.Get()) blocked->SetFree();
}

void RoomAnarchyIncident::Describe(engine::Schema<RoomAnarchyIncident>& incident) {
  using Self = RoomAnarchyIncident;
  incident.Base<Incident>()
      .Field("SleepingEvent", &Self::SleepingEvent)
      .Field("HoboStartAnimations", &Self::HoboStartAnimations)
      .Field("HoboEndAnimations", &Self::HoboEndAnimations)
      .Field("HoboRotation", &Self::HoboRotation)
      .Field("CameraStayTimeOnEndPoint", &Self::CameraStayTimeOnEndPoint)
      .Operation("TryToRecruitHobo", &Self::TryToRecruitHobo);
}

// The level makes no difference, and if the incident is no longer active Deactivate returns at
// once.
void RoomAnarchyIncident::EventHandler(int /*level*/) { Deactivate(); }

}  // namespace game
