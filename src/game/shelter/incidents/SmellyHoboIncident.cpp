/*
 * Brings a smelly hobo into the shelter and keeps it walking round a route until its object is
 * destroyed. The incident checks its conditions, builds the route from configured indexes, spawns
 * the hobo and hands it points, speed and radius before StartMove. From then on the actor leads
 * itself: each stop schedules the next leg after a pause. The way back runs through the actor's
 * manager handle, by which it asks for the arrow to the showers and, in OnDestroyed, ends the
 * incident.
 */
#include "game/shelter/incidents/SmellyHoboIncident.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/scene/World.h"
#include "game/kit/camera/CameraManager.h"
#include "game/shelter/bots/BotNavigation.h"
#include "game/shelter/bots/StunEffect.h"
#include "game/shelter/incidents/HoboIncidentConfigs.h"
#include "game/shelter/incidents/IncidentsManager.h"
#include "game/shelter/incidents/LookAtConstraint.h"
#include "game/shelter/points/Point.h"
#include "game/shelter/rooms/RoomController.h"
#include "game/shelter/zones/Event.h"

namespace game {

// --- The hobo ------------------------------------------------------------------------------------

void SmellyHoboActor::OnCreated() {
  if (!navigator) navigator = engine::Handle<BotNavigation>(object().GetComponent<BotNavigation>());
  // The flag is set before the scene's objects go, which lets OnDestroyed tell an unloading scene
  // from a hobo removed during play.
  unloading_ = world().sceneUnloading.AddOwned(engine::Handle<engine::Thing>(this),
                                               [this](engine::Scene&) { sceneEnding_ = true; });
}

void SmellyHoboActor::OnDestroyed() {
  world().sceneUnloading.Remove(unloading_);
  SmellyHoboIncident* incident = manager.Get();
  // A shelter change or a quit takes the hobo away unresolved: nothing is completed then.
  if (sceneEnding_ || world().quitting() || incident == nullptr || incident->IsDestroying()) return;
  incident->Deactivate();
}

// Only sphere triggers are resized; solid spheres and other shapes keep their size, so the hobo's
// physical body does not grow with the smell.
void SmellyHoboActor::SetUpRadius(float radius) {
  std::vector<engine::Collider*> colliders;
  object().GetComponents(colliders);
  for (engine::Collider* collider : colliders) {
    if (collider->shape == engine::ColliderShape::Sphere && collider->isTrigger) collider->SetRadius(radius);
  }
}

void SmellyHoboActor::SetUpSpeed(float speed) {
  if (BotNavigation* walker = navigator.Get()) walker->UpgradeSpead(speed);
}

void SmellyHoboActor::StartMove(SmellyHoboIncident* incident) {
  // Without this handle neither ArrowToShowers nor OnDestroyed could reach the incident.
  manager = engine::Handle<SmellyHoboIncident>(incident);
  GoToNextPoint();
}

// Each leg takes a new number, and a delayed call goes on only if its number is still the current
// one. Listeners of earlier legs are not removed here: on the second leg, numbers 1 and 2 may both
// schedule a call, but only 2 matches patrol_ and starts a third leg.
void SmellyHoboActor::GoToNextPoint() {
  BotNavigation* walker = navigator.Get();
  if (walker == nullptr || points.empty()) return;
  unsigned patrol = ++patrol_;
  walker->onStop.AddListener(engine::Handle<engine::Thing>(this), [this, patrol] {
    world().Invoke(*this, PauseSeconds, [this, patrol] {
      if (patrol == patrol_) GoToNextPoint();
    });
  });
  // Wraps round the route: with three points, index 2 leads to (2 + 1) % 3 = 0. The test for an
  // empty list above also prevents a division by zero.
  index = (index + 1) % static_cast<int>(points.size());
  if (engine::Transform* next = points[static_cast<size_t>(index)].Get()) walker->GoTo(next);
}

void SmellyHoboActor::StopMove() {
  // The new number disables a pause that is already running. The listeners go before Stop, so a
  // stop signal raised by it cannot schedule another leg.
  ++patrol_;
  if (BotNavigation* walker = navigator.Get()) {
    walker->onStop.RemoveAllListeners();
    walker->Stop();
  }
}

void SmellyHoboActor::ArrowToShowers() {
  if (SmellyHoboIncident* incident = manager.Get()) incident->ArrowToShowers();
}

void SmellyHoboActor::Describe(engine::Schema<SmellyHoboActor>& actor) {
  using Self = SmellyHoboActor;
  actor.Base<engine::Component>()
      .Field("navigator", &Self::navigator)
      .Operation("SetUpRadius", &Self::SetUpRadius)
      .Operation("SetUpSpeed", &Self::SetUpSpeed)
      .Operation("StartMove", &Self::StartMove)
      .Operation("GoToNextPoint", &Self::GoToNextPoint)
      .Operation("StopMove", &Self::StopMove)
      .Operation("ArrowToShowers", &Self::ArrowToShowers);
}

// --- The incident --------------------------------------------------------------------------------

namespace {

// Stands in for a missing configuration. The defaults are static, so the returned reference stays
// valid after the call.
const SmellyHoboIncidentConfig& SettingsOf(const SmellyHoboIncidentConfig* given) {
  static const SmellyHoboIncidentConfig defaults;
  return given != nullptr ? *given : defaults;
}

}  // namespace

// Needs opened showers and no hobo of its own already out, and refuses to follow directly on a
// PandemicIncident. Before the first activation manager may be empty, so the scene's scheduler is
// asked; with no scheduler, or no last incident, that rule does not apply.
bool SmellyHoboIncident::Check() {
  Event* showers = BathroomEvent.Get();
  if (showers == nullptr || !showers->isOpened || isSpawned) return false;
  IncidentsManager* scheduler =
      manager.Get() != nullptr ? manager.Get() : IncidentsManager::Instance(world());
  Incident* last = scheduler != nullptr ? scheduler->LastUsed.Get() : nullptr;
  return last == nullptr || last->type().name != "PandemicIncident";
}

// Rebuilt from nothing at each activation, so repeated calls don't lengthen the route. With four
// MovePoints an index of 4 is skipped with a warning, and the others keep their configured order.
void SmellyHoboIncident::SetUpPoints() {
  route.clear();
  for (int at : SettingsOf(ConfigAs<SmellyHoboIncidentConfig>()).PointsIndexes()) {
    if (at >= static_cast<int>(MovePoints.size()) || !MovePoints[static_cast<size_t>(at)]) {
      engine::Log::Warning("[SmellyHoboIncident] \"{}\" has no patrol point {}; skipped", name(), at);
      continue;
    }
    route.push_back(MovePoints[static_cast<size_t>(at)]);
  }
}

void SmellyHoboIncident::Activate(IncidentsManager* by) {
  // Set ahead of Check, which reads the last used incident through this handle. A manager that is
  // already there is kept.
  if (by != nullptr && !manager) manager = engine::Handle<IncidentsManager>(by);
  if (!Check()) return;
  SetUpPoints();
  engine::Transform* spawn = SpawnPoint.Get() != nullptr ? SpawnPoint.Get() : &transform();
  engine::Object* made = Spawn(SmellyHoboPrefab, spawn->position(), spawn->rotation(), &transform());
  // Leaves before isSpawned is set, so a failed spawn does not block later attempts.
  if (made == nullptr) return;
  isSpawned = true;
  Incident::Activate(by);
  hobo_ = engine::Handle<engine::Object>(made);
  // The spawned hobo gets its stun settings from the incident, before it starts to move.
  if (auto* stun = made->GetComponentInChildren<StunEffect>(true)) {
    stun->StunActivator = StunActivator;
    stun->StunAnimation = StunAnimation;
    stun->UnStunAnimation = UnStunAnimation;
  }
  const SmellyHoboIncidentConfig& settings = SettingsOf(ConfigAs<SmellyHoboIncidentConfig>());
  auto* actor = made->GetComponent<SmellyHoboActor>();
  ArrowToTarget(&made->transform());
  if (actor != nullptr) {
    // The route must be there before StartMove: GoToNextPoint returns at once on an empty list,
    // and nothing would start the patrol later.
    actor->points = route;
    actor->SetUpSpeed(settings.smellySpeed);
    actor->SetUpRadius(settings.smellyRadius);
    actor->StartMove(this);
  } else {
    engine::Log::Error("[SmellyHoboIncident] template \"{}\" has no SmellyHoboActor", SmellyHoboPrefab);
  }
  OnIncidentStart.Invoke();
  if (CameraManager* director = CameraManager::Instance(world())) {
    // Whatever was still waiting in the camera's list is dropped, so the tour shows the hobo and
    // then the first shower room, if there is one.
    director->ClearList();
    director->AddToShowList(&made->transform());
    Event* showers = BathroomEvent.Get();
    if (RoomController* first =
            showers != nullptr && !showers->Rooms.empty() ? showers->Rooms.front().Get() : nullptr)
      director->AddToShowList(&first->transform());
    director->ShowManyFromShowList();
  }
  SetHintLookPoint(&made->transform());
}

void SmellyHoboIncident::ArrowToShowers() {
  // The general incident arrow pointed at the hobo; it gives way to the separate arrow for the
  // showers.
  HideArrow();
  Event* showers = BathroomEvent.Get();
  LookAtConstraint* arrow = ArowToShowers.Get();
  if (arrow != nullptr) {
    arrow->object().SetActive(true);
    // The third station when there is one, else the last.
    Point* station = nullptr;
    // Five stations give min(2, 4) = 2 and two give min(2, 1) = 1. The test for an empty list
    // matters because size() - 1 would wrap round to a huge value.
    if (showers != nullptr && !showers->EventPoints.empty()) {
      size_t at = std::min<size_t>(2, showers->EventPoints.size() - 1);
      station = showers->EventPoints[at].Get();
    }
    // A null target is allowed: the constraint skips it and the arrow keeps its last facing.
    arrow->SetSource(0, station != nullptr ? &station->transform() : nullptr, 1);
  }
  if (showers != nullptr && !showers->Rooms.empty() && showers->Rooms.front())
    SetHintLookPoint(&showers->Rooms.front()->transform());
}

// Usually reached from the hobo's own OnDestroyed, so the handle is only let go here and no object
// is destroyed. Clearing isSpawned lets Check pass again.
void SmellyHoboIncident::Deactivate() {
  if (!Activated) return;
  isSpawned = false;
  hobo_ = engine::Handle<engine::Object>();
  ShowOwnInterstitial(InterstitialParameterId::InterstitialOnIncidentCompleted_SmellyHobo);
  Incident::Deactivate();
}

void SmellyHoboIncident::Describe(engine::Schema<SmellyHoboIncident>& incident) {
  using Self = SmellyHoboIncident;
  incident.Base<Incident>()
      .Field("BathroomEvent", &Self::BathroomEvent)
      .Field("SpawnPoint", &Self::SpawnPoint)
      .Field("SmellyHoboPrefab", &Self::SmellyHoboPrefab)
      .Field("MovePoints", &Self::MovePoints)
      .Field("StunActivator", &Self::StunActivator)
      .Field("StunAnimation", &Self::StunAnimation)
      .Field("UnStunAnimation", &Self::UnStunAnimation)
      .Field("ArowToShowers", &Self::ArowToShowers)
      .Operation("SetUpPoints", &Self::SetUpPoints)
      .Operation("ArrowToShowers", &Self::ArrowToShowers);
}

}  // namespace game
