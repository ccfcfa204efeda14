#pragma once

#include <string>
#include <vector>

#include "game/kit/animation/AnimationData.h"
#include "game/shelter/incidents/Incident.h"

namespace game {

class Event;
class EventActor;
class SetAnimationParameter;

/// The first two hobos of a waiting queue come to blows: the queue stands still, the hobos
/// behind them grow angry, and the player tasers the pair on a pad between them.
class QueueIncident : public Incident {
 public:
  std::vector<engine::Handle<Event>> EventsWithQueue;
  std::vector<AnimationData> FightStartAnimations;
  std::vector<AnimationData> FightEndAnimations;
  std::string ActivatorPrefab;
  std::string AngryParticlePrefab;
  std::vector<engine::Handle<engine::Object>> AngryParticle;
  engine::Handle<Event> EventToUse;
  engine::Handle<EventActor> Hobo1;
  engine::Handle<EventActor> Hobo2;
  engine::Handle<SetAnimationParameter> playerAnimator;

  /// False, touching nothing, while a fight runs.
  bool Check() override;
  /// Does nothing while a fight runs; with nobody left to fight it stays off.
  void Activate(IncidentsManager* by) override;
  void Deactivate() override;
  void TaserImpactActivate();
  void TaserImpactDeactivate();

  static void Describe(engine::Schema<QueueIncident>& incident);

 private:
  static bool CanFight(const Event* zone);

  engine::Handle<engine::Object> pad_;
};

}  // namespace game
