/*
 * Diverts a hobo from its zone to the trash can, has it throw items on a timer and lets contact
 * with the pad taser it. Control arrives through callbacks: the zone's OnActivated leads to
 * TryToRecruitHobo, the walker's onStop to HoboArrived, and the pad's trigger to the two
 * TaserImpact methods. These callbacks outlive one run of the incident, so they are gated by
 * Activated, which Activate sets last and Deactivate clears. RecruitedHobo ties the steps
 * together: it is set on recruitment, checked on arrival and emptied at the end.
 */
#include "game/shelter/incidents/TrashCanDropIncident.h"

#include "engine/content/Assets.h"
#include "engine/physics/Collider.h"
#include "engine/scene/World.h"
#include "game/economy/money_stacks/Droppers.h"
#include "game/kit/activators/CollisionActivator.h"
#include "game/kit/activators/ProgressActivator.h"
#include "game/kit/animation/SetAnimationParameter.h"
#include "game/kit/camera/CameraManager.h"
#include "game/shelter/bots/BotNavigation.h"
#include "game/shelter/bots/StunEffect.h"
#include "game/shelter/bots/TaserImpact.h"
#include "game/shelter/incidents/HoboIncidentConfigs.h"
#include "game/shelter/points/EventPoint.h"
#include "game/shelter/rooms/RoomController.h"
#include "game/shelter/zones/Event.h"
#include "game/shelter/zones/EventActor.h"

namespace game {

namespace {

// Falls back to a default-constructed configuration when none of the expected type is given, so
// callers can read settings without a null check. The fallback is static, which keeps the returned
// reference valid.
const TrashDropIncidentConfig& SettingsOf(const TrashDropIncidentConfig* given) {
  static const TrashDropIncidentConfig defaults;
  return given != nullptr ? *given : defaults;
}

}  // namespace

float TrashCanDropIncident::SpawnDelay() const {
  // Read afresh before each wait in Throwing, not cached when the incident starts.
  return SettingsOf(ConfigAs<TrashDropIncidentConfig>()).dropDelay;
}

void TrashCanDropIncident::OnCreated() {
  // Attached once at creation, so the zone also calls this while the incident is idle;
  // TryToRecruitHobo turns those calls away.
  if (Event* zone = UsingEvent.Get())
    zone->OnActivated.AddOwned(engine::Handle<engine::Thing>(this), [this] { TryToRecruitHobo(); });
}

bool TrashCanDropIncident::Check() {
  RandomizedDroper* can = TrashCanDroper.Get();
  return can != nullptr && can->object().activeInHierarchy();
}

void TrashCanDropIncident::Activate(IncidentsManager* by) {
  manager = engine::Handle<IncidentsManager>(by);
  playerAnimator = engine::Handle<SetAnimationParameter>(PlayerAnimator());
  const TrashDropIncidentConfig& settings = SettingsOf(ConfigAs<TrashDropIncidentConfig>());
  engine::Object* pad = Activator.Get();
  if (pad != nullptr) {
    if (auto* progress = pad->GetComponent<ProgressActivator>())
      progress->SetMaxCapacity(settings.activatorCapacity);
  }
  if (RandomizedDroper* can = TrashCanDroper.Get()) {
    can->DropRadius = settings.trashDropRadius;
    auto* assets = world().services.Get<engine::Assets>();
    for (SpawnedObject& entry : can->spawnObjects.objects) {
      // The smell radius goes onto the prototype behind the template path, not onto items already
      // dropped. Entries without a prototype are skipped.
      engine::Object* prototype = assets != nullptr ? assets->Prototype(entry.templatePath) : nullptr;
      if (prototype == nullptr) continue;
      std::vector<engine::Collider*> colliders;
      prototype->GetComponentsInChildren(colliders, true);
      for (engine::Collider* collider : colliders) {
        // Only sphere triggers are resized; solid colliders and other shapes keep their size.
        if (collider->shape == engine::ColliderShape::Sphere && collider->isTrigger)
          collider->radius = settings.trashSmellRadius;
      }
    }
    if (!landingAttached_) {
      landingAttached_ = true;
      // Landed trash no longer stuns; only trash in flight does.
      can->onLanded = [](engine::Object* item) {
        if (item == nullptr) return;
        // Removes the stun component alone; the item itself stays where it landed.
        if (auto* stun = item->GetComponentInChildren<StunEffect>(true)) item->world().Destroy(*stun);
      };
    }
  }
  // The incident can be activated again after it ends, and a second pair of listeners would start
  // and end the taser twice per contact. The flag is set only once a trigger is found, so a later
  // activation tries again if there was none.
  if (pad != nullptr && !padHandlersAttached_) {
    if (auto* trigger = pad->GetComponentInChildren<CollisionActivator>(true)) {
      padHandlersAttached_ = true;
      trigger->onEnter.AddListener(engine::Handle<engine::Thing>(this), [this](engine::Transform*) {
        if (Activated) TaserImpactActivate();
      });
      trigger->onExit.AddListener(engine::Handle<engine::Thing>(this), [this](engine::Transform*) {
        if (Activated) TaserImpactDeactivate();
      });
    }
  }
  // Opens the gate for recruiting and for the pad handlers once the settings are in place.
  Activated = true;
}

void TrashCanDropIncident::TryToRecruitHobo() {
  // One recruit at a time: further admissions to the zone pass by while a hobo is held.
  if (!Activated || RecruitedHobo) return;
  Event* zone = UsingEvent.Get();
  EventActor* hobo = zone != nullptr ? zone->LastActor.Get() : nullptr;
  BotNavigation* walker = hobo != nullptr ? hobo->Navigation() : nullptr;
  engine::Transform* stop = TrashCanStopPoint.Get();
  // Checked before anything is changed, so a failed attempt leaves the hobo on its normal way and
  // the next admission can be tried.
  if (walker == nullptr || stop == nullptr) return;
  room = zone->LastUsedRoom;
  RecruitedHobo = engine::Handle<EventActor>(hobo);
  // Drops the reaction to reaching its former destination. This must come before the listener
  // below is added, or that one would be lost too.
  walker->onStop.RemoveAllListeners();
  if (RoomController* used = room.Get()) {
    for (const engine::Handle<EventPoint>& held : used->EventPoints) {
      if (EventPoint* station = held.Get(); station != nullptr && station->actor.Get() == hobo) {
        station->SetFree();
        // Emptying actor also ends the wait in EventPoint::WatchAssigned for this hobo.
        station->actor = engine::Handle<EventActor>();
        break;
      }
    }
  }
  if (ShowAnimation) {
    if (CameraManager* director = CameraManager::Instance(world())) {
      director->AddToShowList(&hobo->transform());
      director->ShowManyFromShowList();
    }
  }
  engine::Handle<EventActor> recruit(hobo);
  // Captures a handle instead of the pointer, so a hobo destroyed on the way is found missing in
  // HoboArrived. Added before GoTo, so that no stop of the new walk is missed.
  walker->onStop.AddListener(engine::Handle<engine::Thing>(this), [this, recruit] { HoboArrived(recruit); });
  walker->GoTo(stop);
  walker->SetImunitetToStun();
  SetHintLookPoint(stop);
}

void TrashCanDropIncident::HoboArrived(engine::Handle<EventActor> recruit) {
  EventActor* hobo = recruit.Get();
  // Ignores an arrival after the incident has ended, or by a hobo that is no longer the recruit.
  if (!Activated || hobo == nullptr || RecruitedHobo.Get() != hobo) return;
  ShowIncidentHint();
  if (RandomizedDroper* can = TrashCanDroper.Get()) {
    engine::Vec3 aim = can->transform().position() - hobo->transform().position();
    // Height is dropped so the hobo turns without tilting. With the can at (3, 1, 4) and the hobo
    // at the origin, aim is (3, 0, 4), its squared length 25 and the direction (0.6, 0, 0.8). The
    // threshold below avoids normalizing a near-zero vector when the hobo stands right at the can.
    aim.y = 0;
    if (glm::dot(aim, aim) > 1e-6f) hobo->transform().SetRotation(engine::LookRotation(glm::normalize(aim)));
  }
  Apply(HoboStartAnimations, hobo->Animator());
  if (CameraManager* director = CameraManager::Instance(world())) {
    director->AddToShowList(TrashCanStopPoint.Get());
    director->ShowManyFromShowList();
  }
  OnIncidentStart.Invoke();
  // Later recruits skip the camera show in TryToRecruitHobo unless the flag is set again.
  ShowAnimation = false;
  if (engine::Object* pad = Activator.Get()) pad->SetActive(true);
  // Ends any earlier throwing first, so two loops never feed the can together.
  throwing_.Stop();
  throwing_ = Throwing();
  ArrowToTarget(&hobo->transform());
}

// The wait follows each throw, so the first item is not delayed: with a delay of 3 s, the third
// comes 6 s after the first. A missing can still uses up its turn, and a MaxSpawnAmount of zero or
// less throws nothing.
engine::Task TrashCanDropIncident::Throwing() {
  for (int i = 0; i < MaxSpawnAmount; ++i) {
    if (RandomizedDroper* can = TrashCanDroper.Get()) can->Activate();
    co_await engine::GameSeconds(SpawnDelay());
  }
}

void TrashCanDropIncident::TaserImpactActivate() {
  EventActor* hobo = RecruitedHobo.Get();
  if (SetAnimationParameter* player = playerAnimator.Get()) player->SetBool("Taser", true);
  if (hobo == nullptr) return;
  if (auto* impact = hobo->object().GetComponentInChildren<TaserImpact>(true)) impact->StartImpact();
  // Saved only on the first contact; a repeated enter would otherwise store the taser pose as the
  // rotation to return to.
  if (!tasering_) RecruitedHoboRot = hobo->transform().rotation();
  tasering_ = true;
  hobo->transform().SetRotation(engine::QuatFromEuler({0, 180, 0}));
}

void TrashCanDropIncident::TaserImpactDeactivate() {
  EventActor* hobo = RecruitedHobo.Get();
  if (SetAnimationParameter* player = playerAnimator.Get()) player->SetBool("Taser", false);
  if (hobo == nullptr) return;
  if (auto* impact = hobo->object().GetComponentInChildren<TaserImpact>(true)) impact->EndImpact();
  // Without a preceding contact there is no saved rotation to restore, which matters because
  // Deactivate calls this whether or not the player is on the pad.
  if (tasering_) hobo->transform().SetRotation(RecruitedHoboRot);
  tasering_ = false;
}

void TrashCanDropIncident::Deactivate() {
  if (!Activated) return;
  ShowOwnInterstitial(InterstitialParameterId::InterstitialOnIncidentCompleted_TrashCanDrop);
  Incident::Deactivate();
  // Cleared before the hobo is sent on, so a zone activation caused by the steps below cannot
  // recruit again.
  Activated = false;
  // Needs RecruitedHobo, so it runs before the handle is emptied.
  TaserImpactDeactivate();
  EventActor* hobo = RecruitedHobo.Get();
  if (hobo != nullptr) Apply(HoboEndAnimations, hobo->Animator());
  throwing_.Stop();
  if (hobo != nullptr) {
    // Admitted to a station before it was recruited, it stands free again to walk on.
    hobo->SetFree();
    hobo->GoToNextZone();
  }
  RecruitedHobo = engine::Handle<EventActor>();
  // The room was noted at recruitment, because the zone's LastUsedRoom may have moved on since.
  if (RoomController* used = room.Get()) used->SetFree();
}

void TrashCanDropIncident::Describe(engine::Schema<TrashCanDropIncident>& incident) {
  using Self = TrashCanDropIncident;
  // Scene wiring and the throw limit are registered as fields; the recruit, its room and the
  // attach flags are left out because they are filled while running.
  incident.Base<Incident>()
      .Field("UsingEvent", &Self::UsingEvent)
      .Field("TrashCanStopPoint", &Self::TrashCanStopPoint)
      .Field("HoboStartAnimations", &Self::HoboStartAnimations)
      .Field("HoboEndAnimations", &Self::HoboEndAnimations)
      .Field("Activator", &Self::Activator)
      .Field("TrashCanDroper", &Self::TrashCanDroper)
      .Field("MaxSpawnAmount", &Self::MaxSpawnAmount)
      .Operation("TryToRecruitHobo", &Self::TryToRecruitHobo)
      .Operation("TaserImpactActivate", &Self::TaserImpactActivate)
      .Operation("TaserImpactDeactivate", &Self::TaserImpactDeactivate);
}

}  // namespace game
