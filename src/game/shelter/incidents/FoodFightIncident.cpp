/*
 * Stages a fight in the room the kitchen event used last, and clears it up afterwards. Activate
 * takes the room out of service, sends the queue away and spawns groups, each of which may carry a
 * progress pad and a controller for its hobos. A filled pad reports to GroupResolved, and once
 * fightCount reports are in, Deactivate ends the groups and frees the queue, crew and room. An
 * upgrade of the room leads to the same Deactivate. FightStarted and the fight number decide which
 * reports still count.
 */
#include "game/shelter/incidents/FoodFightIncident.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/scene/World.h"
#include "game/kit/activators/ProgressActivator.h"
#include "game/kit/animation/SetAnimationParameter.h"
#include "game/kit/movement/Player.h"
#include "game/shelter/bots/BotNavigation.h"
#include "game/shelter/bots/TaserImpact.h"
#include "game/shelter/incidents/IncidentsManager.h"
#include "game/shelter/points/Point.h"
#include "game/shelter/rooms/RoomController.h"
#include "game/shelter/workers/WorkerActor.h"
#include "game/shelter/zones/Event.h"
#include "game/shelter/zones/EventActor.h"

namespace game {

// --- One group ---------------------------------------------------------------------------------

void FoodFightController::OnCreated() {
  // Looked up once, at creation. If no player exists by then, the handle stays as it was and the
  // taser methods skip a missing animator.
  engine::Object* player = Player::GetGameObject(world());
  if (player != nullptr)
    playerAnimator =
        engine::Handle<SetAnimationParameter>(player->GetComponentInChildren<SetAnimationParameter>(true));
}

void FoodFightController::StartIncident(const std::vector<AnimationData>& start,
                                        const std::vector<AnimationData>& end) {
  // Both sets are kept because the end animations are needed later, when EndIncident runs without
  // arguments.
  HoboStartAnimations = start;
  HoboEndAnimations = end;
  // The list is rebuilt from the hobos alive now, so impacts from an earlier start are not
  // triggered again.
  TaserImpacts.clear();
  for (const engine::Handle<EventActor>& held : Hobos) {
    EventActor* hobo = held.Get();
    if (hobo == nullptr) continue;
    for (const AnimationData& setting : HoboStartAnimations) setting.Set(hobo->Animator());
    if (auto* impact = hobo->object().GetComponentInChildren<TaserImpact>(true))
      TaserImpacts.emplace_back(impact);
  }
  OnFightStart.Invoke();
}

// Relies on the list that StartIncident gathers; before that, only the player's animation changes.
// EndTaserImpact is the counterpart that lowers the same "Taser" flag.
void FoodFightController::StartTaserImpact() {
  if (SetAnimationParameter* player = playerAnimator.Get()) player->SetBool("Taser", true);
  for (const engine::Handle<TaserImpact>& impact : TaserImpacts) {
    if (TaserImpact* live = impact.Get()) live->StartImpact();
  }
}

void FoodFightController::EndTaserImpact() {
  if (SetAnimationParameter* player = playerAnimator.Get()) player->SetBool("Taser", false);
  for (const engine::Handle<TaserImpact>& impact : TaserImpacts) {
    if (TaserImpact* live = impact.Get()) live->EndImpact();
  }
}

void FoodFightController::EndIncident() {
  // The group's own operation and the incident's Deactivate can both arrive here. The flag keeps
  // the hobos from being sent out twice and OnFightEnd from firing twice.
  if (FightEnd) return;
  FightEnd = true;
  for (const engine::Handle<EventActor>& held : Hobos) {
    EventActor* hobo = held.Get();
    if (hobo == nullptr) continue;
    for (const AnimationData& setting : HoboEndAnimations) setting.Set(hobo->Animator());
    // The hobo is detached from the group before walking off, so it no longer depends on the group
    // object's transform.
    hobo->transform().SetParent(nullptr, true);
    if (BotNavigation* walker = hobo->Navigation()) walker->GoToExit();
  }
  OnFightEnd.Invoke();
}

void FoodFightController::Describe(engine::Schema<FoodFightController>& controller) {
  using Self = FoodFightController;
  controller.Base<engine::Component>()
      .Field("Hobos", &Self::Hobos)
      .Field("OnFightStart", &Self::OnFightStart)
      .Field("OnFightEnd", &Self::OnFightEnd)
      .Operation("StartTaserImpact", &Self::StartTaserImpact)
      .Operation("EndTaserImpact", &Self::EndTaserImpact)
      .Operation("EndIncident", &Self::EndIncident);
}

// --- The fight ---------------------------------------------------------------------------------

bool FoodFightIncident::IsPlayerNearby(RoomController* candidate) {
  engine::Transform* player = PlayerTransform();
  // Without a player nobody is near, so the fight may go ahead. The distance test below includes
  // the limit itself.
  if (player == nullptr || candidate == nullptr) return false;
  return glm::distance(candidate->transform().position(), player->position()) <= playerCheckDistance;
}

bool FoodFightIncident::Check() {
  // A running fight keeps its room: a check now must not move it to another one.
  if (FightStarted) return false;
  Event* kitchen = KitchenEvent.Get();
  // The room follows the kitchen's last used one, and becomes empty if there is no kitchen or it
  // has not used a room.
  room = kitchen != nullptr ? kitchen->LastUsedRoom : engine::Handle<RoomController>();
  if (!room) return false;
  if (IsPlayerNearby(room.Get())) {
    engine::Log::Warning("PlayerNearby");
    return false;
  }
  return true;
}

void FoodFightIncident::Activate(IncidentsManager* by) {
  manager = engine::Handle<IncidentsManager>(by);
  // Activating again during a fight just renews the manager and the active flag; a second set of
  // groups would disturb the count.
  if (FightStarted) {
    Activated = true;
    return;
  }
  Event* kitchen = KitchenEvent.Get();
  RoomController* fighting = kitchen != nullptr ? kitchen->LastUsedRoom.Get() : nullptr;
  if (fighting == nullptr) {
    // Nothing to fight in: the incident stays off, with no hint and no reward.
    engine::Log::Warning("[FoodFightIncident] \"{}\" has no kitchen room to fight in", name());
    return;
  }
  Activated = true;
  room = engine::Handle<RoomController>(fighting);
  FightStarted = true;
  completeFight = 0;
  // Each fight gets its own number, and the pads below capture it. If a pad from fight 3 fires
  // during fight 4, GroupResolved sees 3 against 4 and ignores it.
  unsigned fight = ++fight_;
  upgrade_.Subscribe(fighting, *this, [this](int level) { EventHandler(level); });
  LockQueue();
  fighting->SetBusy();
  fighting->CleraRoom(false);
  if (engine::ParticleEmitter* smoke = SmokeParticle.Get()) smoke->Play();

  int groups = std::min(static_cast<int>(FightSpawnPoints.size()), fightCount);
  // Without a config of the expected type, the capacity falls back to that config type's default.
  int capacity = ConfigAs<IncidentWithActivatorsConfig>() != nullptr
                     ? ConfigAs<IncidentWithActivatorsConfig>()->activatorCapacity
                     : IncidentWithActivatorsConfig().activatorCapacity;
  // An empty prefab list stops the loop before the modulo below could divide by zero.
  for (int i = 0; i < groups && !ActivatorPrefab.empty(); ++i) {
    engine::Transform* point = FightSpawnPoints[static_cast<size_t>(i)].Get();
    if (point == nullptr) continue;
    // Prefabs are reused in turn: with two of them, groups 0, 1 and 2 take prefabs 0, 1 and 0. The
    // index is that of the spawn point, so a missing point still uses up its turn.
    const std::string& path = ActivatorPrefab[static_cast<size_t>(i) % ActivatorPrefab.size()];
    engine::Object* group = Spawn(path, point->position(), engine::Quat(1, 0, 0, 0));
    if (group == nullptr) continue;
    if (auto* pad = group->GetComponentInChildren<ProgressActivator>(true)) {
      pad->SetMaxCapacity(capacity);
      pad->onActivate.AddOwned(engine::Handle<engine::Thing>(this), [this, fight] { GroupResolved(fight); });
    }
    if (auto* controller = group->GetComponentInChildren<FoodFightController>(true)) {
      controller->StartIncident(HoboStartAnimations, HoboEndAnimations);
      foodFightControllers.emplace_back(controller);
    }
  }
  // Raised after the spawning, so listeners find the groups already in place and the room already
  // busy.
  OnIncidentStart.Invoke();
  CameraShowAndBack(&fighting->transform(), CameraStayTimeOnEndPoint);
  SetHintLookPoint(&fighting->transform());
  ShowIncidentHint();
}

// Counts one group as finished in the current fight, whatever its number; pads report with the
// number they captured instead.
void FoodFightIncident::CheckComplete() { GroupResolved(fight_); }

void FoodFightIncident::GroupResolved(unsigned fight) {
  if (!FightStarted || fight != fight_) return;
  completeFight += 1;
  // With fightCount at 3, the first two reports only raise the count and the third ends the fight.
  // Deactivate clears FightStarted, so further reports are dropped.
  if (completeFight >= fightCount) Deactivate();
}

void FoodFightIncident::LockQueue() {
  Event* kitchen = KitchenEvent.Get();
  if (kitchen == nullptr) return;
  for (const engine::Handle<Point>& held : kitchen->QueuePoints) {
    if (Point* place = held.Get()) {
      // The occupant is forgotten as well as the place being marked busy, because whoever stood
      // there is about to leave. FreeQueue must follow later to open the places again.
      place->OcupitedBy = engine::Handle<engine::Object>();
      place->SetBusy();
    }
  }
  // The waiting hobos give up: they leave the queue for good and walk out.
  std::deque<engine::Handle<EventActor>> waiting = std::move(kitchen->actorQueue);
  // A moved-from deque has no guaranteed contents, so it is cleared explicitly. This happens
  // before anyone walks, so the kitchen no longer lists the leaving hobos.
  kitchen->actorQueue.clear();
  for (const engine::Handle<EventActor>& held : waiting) {
    EventActor* hobo = held.Get();
    if (hobo == nullptr) continue;
    // The hobo lets go of its place too, matching the occupant cleared above; otherwise it would
    // still refer to a place it has given up.
    hobo->_occupiedPoint = engine::Handle<Point>();
    hobo->isFree = true;
    if (BotNavigation* walker = hobo->Navigation()) walker->GoToExit();
  }
}

void FoodFightIncident::FreeQueue() {
  Event* kitchen = KitchenEvent.Get();
  if (kitchen == nullptr) return;
  for (const engine::Handle<Point>& held : kitchen->QueuePoints) {
    if (Point* place = held.Get()) {
      place->OcupitedBy = engine::Handle<engine::Object>();
      place->SetFree();
    }
  }
}

void FoodFightIncident::ResetWorkStates() {
  RoomController* fighting = room.Get();
  if (fighting == nullptr) return;
  // Copied first, so the loop stays valid even if RemoveFromList alters the room's crew.
  std::vector<engine::Handle<WorkerActor>> crew = fighting->Workers;
  for (const engine::Handle<WorkerActor>& held : crew) {
    if (WorkerActor* worker = held.Get()) worker->RemoveFromList(nullptr);
  }
}

void FoodFightIncident::Deactivate() {
  if (!Activated) return;
  ShowOwnInterstitial(InterstitialParameterId::InterstitialOnIncidentCompleted_FoodFight);
  // The flags drop before the groups are ended, because EndIncident raises OnFightEnd. A listener
  // that calls back into Deactivate or CheckComplete then returns at once, instead of ending the
  // fight again while the list is being walked.
  Activated = false;
  FightStarted = false;
  completeFight = 0;
  upgrade_.Unsubscribe();
  for (const engine::Handle<FoodFightController>& held : foodFightControllers) {
    if (FoodFightController* group = held.Get()) group->EndIncident();
  }
  foodFightControllers.clear();
  FreeQueue();
  ResetWorkStates();
  // The room handle is still needed up to this point: ResetWorkStates finds the crew through it,
  // and only then is the room freed.
  if (RoomController* fighting = room.Get()) fighting->SetFree();
  Incident::Deactivate();
}

void FoodFightIncident::Describe(engine::Schema<FoodFightIncident>& incident) {
  using Self = FoodFightIncident;
  incident.Base<Incident>()
      .Field("KitchenEvent", &Self::KitchenEvent)
      .Field("HoboStartAnimations", &Self::HoboStartAnimations)
      .Field("HoboEndAnimations", &Self::HoboEndAnimations)
      .Field("CameraStayTimeOnEndPoint", &Self::CameraStayTimeOnEndPoint)
      .Field("fightCount", &Self::fightCount)
      .Field("playerCheckDistance", &Self::playerCheckDistance)
      .Field("FightSpawnPoints", &Self::FightSpawnPoints)
      .Field("ActivatorPrefab", &Self::ActivatorPrefab)
      .Field("SmokeParticle", &Self::SmokeParticle)
      .Operation("CheckComplete", &Self::CheckComplete)
      .Operation("LockQueue", &Self::LockQueue)
      .Operation("FreeQueue", &Self::FreeQueue)
      .Operation("ResetWorkStates", &Self::ResetWorkStates);
}

void FoodFightIncident::EventHandler(int /*level*/) { Deactivate(); }

}  // namespace game
