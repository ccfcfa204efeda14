/*
 * Runs a fight between the first two actors of a waiting queue, from the choice of a zone to the
 * clean-up. Check picks a zone at random among those that pass CanFight, and Activate tests that
 * choice again before it makes the zone busy and spawns the pad. The pad then drives the rest: its
 * work actions switch the taser effects on and off, and its progress activator calls Deactivate.
 * EventToUse, Hobo1, Hobo2 and pad_ carry the state between these calls and are emptied at the
 * end.
 */
#include "game/shelter/incidents/QueueIncident.h"

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "game/kit/actions/Work.h"
#include "game/kit/activators/ProgressActivator.h"
#include "game/kit/animation/SetAnimationParameter.h"
#include "game/shelter/bots/TaserImpact.h"
#include "game/shelter/points/Point.h"
#include "game/shelter/zones/Event.h"
#include "game/shelter/zones/EventActor.h"

namespace game {

namespace {

TaserImpact* ImpactOf(const engine::Handle<EventActor>& hobo) {
  return hobo ? hobo->object().GetComponentInChildren<TaserImpact>(true) : nullptr;
}

// Height is dropped so the hobo stays upright; when the point is at its own position it keeps its
// present rotation.
void FaceAt(EventActor& hobo, engine::Vec3 point) {
  engine::Vec3 aim = point - hobo.transform().position();
  aim.y = 0;
  if (glm::dot(aim, aim) > 1e-6f) hobo.transform().SetRotation(engine::LookRotation(glm::normalize(aim)));
}

}  // namespace

// Needs two taken queue places as well as two live, free actors at the head of the queue. With
// three places of which one is free, held is 2 and the test goes on to the actors; with two of
// them free it fails, however long actorQueue is.
bool QueueIncident::CanFight(const Event* zone) {
  if (zone == nullptr || !zone->HaveQueue()) return false;
  int held = 0;
  for (const engine::Handle<Point>& place : zone->QueuePoints) {
    if (place && !place->isFree) ++held;
  }
  if (held < 2 || zone->actorQueue.size() < 2) return false;
  EventActor* first = zone->actorQueue[0].Get();
  EventActor* second = zone->actorQueue[1].Get();
  return first != nullptr && second != nullptr && first->isFree && second->isFree;
}

bool QueueIncident::Check() {
  // A new choice during a fight would overwrite EventToUse, and Deactivate would then free the
  // wrong zone.
  if (Activated) return false;
  std::vector<Event*> candidates;
  for (const engine::Handle<Event>& zone : EventsWithQueue) {
    if (CanFight(zone.Get())) candidates.push_back(zone.Get());
  }
  if (candidates.empty()) return false;
  EventToUse = engine::Handle<Event>(
      candidates[static_cast<size_t>(world().random.Range(0, static_cast<int>(candidates.size())))]);
  return true;
}

void QueueIncident::Activate(IncidentsManager* by) {
  if (Activated) return;
  // The queue may have changed since Check chose it, or Check may not have run at all, so a choice
  // that no longer holds is replaced by a fresh one.
  if (!CanFight(EventToUse.Get())) Check();
  Event* zone = EventToUse.Get();
  if (!CanFight(zone)) {
    // On this path the base Activate is not called and no zone is made busy. The old choice is
    // dropped, so a later Activate has to look for a zone again.
    manager = engine::Handle<IncidentsManager>(by);
    EventToUse = engine::Handle<Event>();
    engine::Log::Warning("[QueueIncident] \"{}\" found no queue to fight in", name());
    return;
  }
  Incident::Activate(by);
  zone->SetBusy();
  Hobo1 = zone->actorQueue[0];
  Hobo2 = zone->actorQueue[1];
  // Starts at 2 because places 0 and 1 are the fighters: a queue of five gets at most three anger
  // effects. Each effect is a child of its hobo and so moves with it.
  for (size_t i = 2; i < zone->actorQueue.size(); ++i) {
    EventActor* behind = zone->actorQueue[i].Get();
    if (behind == nullptr) continue;
    if (engine::Object* anger = Spawn(AngryParticlePrefab, behind->transform().position(),
                                      engine::Quat(1, 0, 0, 0), &behind->transform())) {
      anger->transform().SetLocalPosition({0, 4, 0});
      AngryParticle.emplace_back(anger);
    }
  }
  // Turning both towards the midpoint makes them face each other: from x = 0 and x = 4 the middle
  // is 2, so one looks along +x and the other along -x. The pad goes to the same spot.
  engine::Vec3 middle = (Hobo1->transform().position() + Hobo2->transform().position()) * 0.5f;
  for (EventActor* fighter : {Hobo1.Get(), Hobo2.Get()}) {
    FaceAt(*fighter, middle);
    Apply(FightStartAnimations, fighter->Animator());
  }
  OnIncidentStart.Invoke();

  engine::Object* pad = Spawn(ActivatorPrefab, middle, engine::Quat(1, 0, 0, 0));
  pad_ = engine::Handle<engine::Object>(pad);
  playerAnimator = engine::Handle<SetAnimationParameter>(PlayerAnimator());
  if (pad != nullptr) {
    if (auto* progress = pad->GetComponentInChildren<ProgressActivator>(true)) {
      const auto* settings = ConfigAs<IncidentWithActivatorsConfig>();
      progress->SetMaxCapacity(settings != nullptr ? settings->activatorCapacity
                                                   : IncidentWithActivatorsConfig().activatorCapacity);
      // The listener remembers which pad it belongs to. Once pad_ has been emptied or names a
      // newer pad, a late activation of this one no longer ends the fight.
      engine::Handle<engine::Object> thisPad(pad);
      progress->onActivate.AddOwned(engine::Handle<engine::Thing>(this), [this, thisPad] {
        if (pad_ == thisPad) Deactivate();
      });
    }
    if (auto* work = pad->GetComponentInChildren<Work>(true)) {
      work->ActionA.AddListener(engine::Handle<engine::Thing>(this),
                                [this](engine::Transform*) { TaserImpactActivate(); });
      work->ActionC.AddListener(engine::Handle<engine::Thing>(this),
                                [this](engine::Transform*) { TaserImpactDeactivate(); });
    }
    CameraShowAndBack(&pad->transform());
    ArrowToTarget(&pad->transform());
    SetHintLookPoint(&pad->transform());
  }
}

// Hobo1 and Hobo2 may be gone by the time the pad calls this; ImpactOf then gives null and that
// hobo is passed over.
void QueueIncident::TaserImpactActivate() {
  if (SetAnimationParameter* player = playerAnimator.Get()) player->SetBool("Taser", true);
  if (TaserImpact* impact = ImpactOf(Hobo1)) impact->StartImpact();
  if (TaserImpact* impact = ImpactOf(Hobo2)) impact->StartImpact();
}

void QueueIncident::TaserImpactDeactivate() {
  if (SetAnimationParameter* player = playerAnimator.Get()) player->SetBool("Taser", false);
  if (TaserImpact* impact = ImpactOf(Hobo1)) impact->EndImpact();
  if (TaserImpact* impact = ImpactOf(Hobo2)) impact->EndImpact();
}

// The order matters: the taser effects, the end animations and the release of the zone all read
// handles that are emptied further down. A second call returns at the Activated test.
void QueueIncident::Deactivate() {
  if (!Activated) return;
  ShowOwnInterstitial(InterstitialParameterId::InterstitialOnIncidentCompleted_QueueFight);
  // Called even if the pad has already stopped the taser, since the fight can end in the middle of
  // a tasering and the player's "Taser" flag would stay set.
  TaserImpactDeactivate();
  for (const engine::Handle<engine::Object>& anger : AngryParticle) {
    if (engine::Object* live = anger.Get()) world().Destroy(*live);
  }
  AngryParticle.clear();
  for (EventActor* fighter : {Hobo1.Get(), Hobo2.Get()}) {
    if (fighter != nullptr) Apply(FightEndAnimations, fighter->Animator());
  }
  if (Event* zone = EventToUse.Get()) zone->SetFree();
  EventToUse = engine::Handle<Event>();
  Hobo1 = engine::Handle<EventActor>();
  Hobo2 = engine::Handle<EventActor>();
  // The pad's template removes itself when full; one left by another ending goes too.
  if (engine::Object* pad = pad_.Get(); pad != nullptr && !pad->IsDestroying()) world().Destroy(*pad);
  pad_ = engine::Handle<engine::Object>();
  Incident::Deactivate();
}

void QueueIncident::Describe(engine::Schema<QueueIncident>& incident) {
  using Self = QueueIncident;
  incident.Base<Incident>()
      .Field("EventsWithQueue", &Self::EventsWithQueue)
      .Field("FightStartAnimations", &Self::FightStartAnimations)
      .Field("FightEndAnimations", &Self::FightEndAnimations)
      .Field("ActivatorPrefab", &Self::ActivatorPrefab)
      .Field("AngryParticlePrefab", &Self::AngryParticlePrefab)
      .Operation("TaserImpactActivate", &Self::TaserImpactActivate)
      .Operation("TaserImpactDeactivate", &Self::TaserImpactDeactivate);
}

}  // namespace game
