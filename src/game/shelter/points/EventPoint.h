#pragma once

#include <memory>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Maths.h"
#include "engine/scene/EventList.h"
#include "game/kit/animation/AnimationData.h"
#include "game/shelter/points/EventPointConfig.h"
#include "game/shelter/points/Point.h"
#include "game/shelter/points/PointWithActicator.h"

namespace engine {
class Animator;
}

namespace game {

class EventActor;
class RoomController;

/// A station where a hobo is served: it turns the hobo, sets its animator, waits the time of
/// use, plays the end of the animation, sends the hobo on along its route and then stays
/// open, closes after a number of uses, or closes until it is cleaned. The room pays its use
/// income from `EndAction`; zones admit the next hobo when the station frees or reopens.
///
/// Each use acts only on the hobo it began with: ending it, clearing it or losing the hobo
/// frees the station once, pays once, and never forgets a hobo that the zone has sent since.
class EventPoint : public Point {
 public:
  using OffTypeEnum = game::OffTypeEnum;

  std::shared_ptr<EventPointConfig> config;
  float TimeOfUse = 0;
  float AnimationTime = 2;
  engine::EventList<engine::Transform*> StartAction;
  engine::EventList<engine::Transform*> EndAction;
  OffTypeEnum OffType = OffTypeEnum::Auto;
  std::vector<AnimationData> SetAnimationPatrametersOn;
  std::vector<AnimationData> SetAnimationPatrametersOff;
  engine::Vec3 EndRoatation{0, 0, 0};
  int TurnOffAfter = 1;
  int _turnOffAfterCounter = 0;
  engine::EventList<> OnEventClose;
  engine::EventList<> OnEventOpen;
  /// The animator of the hobo assigned to the station.
  engine::Handle<engine::Animator> animator;
  /// The hobo assigned to the station: walking to it or using it.
  engine::Handle<EventActor> actor;
  engine::Handle<RoomController> ParentRoom;
  bool isForceClear = false;
  std::vector<engine::Handle<PointWithActicator>> AdditionPoints;
  bool ActorIsWorking = false;
  bool isPlayedWithAnimation = false;

  float timeOfUse() const { return config ? config->TimeOfUse : TimeOfUse; }
  float animatuinTime() const { return config ? config->AnimationTime : AnimationTime; }
  OffTypeEnum offType() const { return config ? config->PointCloseType : OffType; }
  int turnOffAfter() const { return config ? config->UsesToClose : TurnOffAfter; }

  void SetConfig(std::shared_ptr<EventPointConfig> newConfig) { config = std::move(newConfig); }
  void SetTimeOfUse(float seconds) { TimeOfUse = seconds; }
  void SetAnimationTime(float seconds) { AnimationTime = seconds; }
  void SetAnimator(EventActor* hobo);
  void Activate(EventActor* hobo);
  void EndActorWork();
  void ActorWorkActivate(const std::string& workName);
  void OpenEventPoint();
  void CloseEventPoint();
  void SetActivated() override;
  void ForceClear(bool open);

  static void Describe(engine::Schema<EventPoint>& station);

 private:
  /// One use of the station, from its start to the end of its end sequence.
  struct Use {
    engine::Handle<EventActor> hobo;
    engine::Handle<engine::Animator> animator;
    bool forced = false;
    bool ending = false;
    bool paid = false;
  };

  engine::Task UseRoutine(std::shared_ptr<Use> use);
  void StartEndSequence(const std::shared_ptr<Use>& use, bool forced);
  engine::Task EndAnimation(std::shared_ptr<Use> use);
  void CloseRule(Use& use);
  void PayUse(Use& use);
  /// The use is over: its flags clear unless another use has begun, its hobo is forgotten
  /// unless the zone has sent another.
  void FinishUse(const std::shared_ptr<Use>& use);
  /// Frees the station when its hobo is destroyed on its way or during an endless use.
  engine::Task WatchAssigned(engine::Handle<EventActor> hobo);

  std::shared_ptr<Use> use_;
  engine::Handle<EventActor> watched_;
};

}  // namespace game
