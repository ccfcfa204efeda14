#pragma once

#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Maths.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"

namespace game {

class EventActor;
class PathTween;

/// A patient on a stretcher: the hobo lies on it, carried by two paramedics along one of the
/// authored paths from the waiting line to a bed of the emergency room. At the bed the woman
/// paramedic has stayed behind, the stretcher is unhooked, and the hooks below let the scene
/// show the stretcher leave, the cure and the death.
class PatientActor : public engine::Component {
 public:
  /// A path of offsets from where the patient stands, walked at `speed` units per second.
  struct Path {
    std::vector<engine::Vec3> waypoints;
    float speed = 6;

    static void Describe(engine::Schema<Path>& path) {
      path.Field("waypoints", &Path::waypoints).Field("speed", &Path::speed);
    }
  };

  engine::Handle<EventActor> actor;
  engine::Handle<engine::Transform> Stretcher;
  engine::Handle<engine::Transform> BodyRotationTransform;
  engine::Handle<engine::Object> ManParamedic;
  engine::Handle<engine::Object> WomanParamedic;
  std::vector<Path> paths;
  engine::Handle<game::PathTween> PathTween;
  engine::Handle<game::PathTween> ToFirstBedPath;
  engine::Handle<game::PathTween> ToSecondBedPath;
  engine::Handle<game::PathTween> ToThirdBedPath;
  engine::Handle<game::PathTween> ToFourtBedPath;
  engine::EventList<> OnStretcherDisappear;
  engine::EventList<> OnPatientCured;
  engine::EventList<> OnPatientDie;

  /// Plays the authored path to bed `index` (0 to 3); none for any other index.
  game::PathTween* StartMove(int index);
  game::PathTween* MoveAlongPath(int pathIndex);
  void UnhookStretcher();
  void StretcherTurnOff() { OnStretcherDisappear.Invoke(); }
  /// Off the stretcher and on its feet: the body upright and the walking layer on again.
  void SetFree();
  void PatientCured() { OnPatientCured.Invoke(); }
  void PatientDie() { OnPatientDie.Invoke(); }
  /// Healed before it reached a bed: it dances where it stands, then leaves.
  engine::Task PatientCuredInQueue();
  /// Stops the ride to a bed where it is: the path and every move of the patient and its body.
  void StopRide();

  static void Describe(engine::Schema<PatientActor>& patient);

 private:
  void SetWalk(bool walking);
  void StartPatientCuredInQueue() { static_cast<void>(PatientCuredInQueue()); }
};

}  // namespace game
