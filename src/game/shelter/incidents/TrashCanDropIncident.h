#pragma once

#include <vector>

#include "engine/async/Task.h"
#include "game/kit/animation/AnimationData.h"
#include "game/shelter/incidents/Incident.h"

namespace game {

class Event;
class EventActor;
class RandomizedDroper;
class RoomController;
class SetAnimationParameter;

/// The next hobo admitted to a zone walks to the trash can instead and throws its contents
/// about, one item every few seconds; the trash stuns hobos that pass until it lands. The
/// player tasers the hobo on the pad beside the can (the pad's completion ends the incident).
class TrashCanDropIncident : public Incident {
 public:
  engine::Handle<Event> UsingEvent;
  engine::Handle<engine::Transform> TrashCanStopPoint;
  std::vector<AnimationData> HoboStartAnimations;
  std::vector<AnimationData> HoboEndAnimations;
  /// The taser pad: a progress pad on it and a contact trigger in its children.
  engine::Handle<engine::Object> Activator;
  engine::Handle<RandomizedDroper> TrashCanDroper;
  int MaxSpawnAmount = 256;
  engine::Handle<RoomController> room;
  engine::Handle<EventActor> RecruitedHobo;
  engine::Quat RecruitedHoboRot{1, 0, 0, 0};
  engine::Handle<SetAnimationParameter> playerAnimator;

  float SpawnDelay() const;

  void OnCreated() override;
  bool Check() override;
  void Activate(IncidentsManager* by) override;
  void Deactivate() override;
  void TryToRecruitHobo();
  void TaserImpactActivate();
  void TaserImpactDeactivate();

  static void Describe(engine::Schema<TrashCanDropIncident>& incident);

 private:
  void HoboArrived(engine::Handle<EventActor> hobo);
  engine::Task Throwing();

  bool padHandlersAttached_ = false;
  bool landingAttached_ = false;
  bool tasering_ = false;
  engine::Task throwing_;
};

}  // namespace game
