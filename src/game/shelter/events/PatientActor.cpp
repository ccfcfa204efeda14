/*
 * Carries a patient along tweened paths, ends the ride and puts the patient back on its feet.
 * StartMove plays a path set up in the scene, while MoveAlongPath fills the shared PathTween from
 * `paths` with points reckoned from where the patient stands. Both detach the woman paramedic and
 * turn on the man's walk animation, which UnhookStretcher turns off again. SetFree resets the body
 * and gives control back to the navigation components, and PatientCuredInQueue goes through it
 * before the dance and the exit.
 */
#include "game/shelter/events/PatientActor.h"

#include "engine/animation/Animator.h"
#include "engine/async/Tween.h"
#include "engine/core/Log.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/scene/World.h"
#include "game/kit/animation/SetAnimationParameter.h"
#include "game/kit/movement/CharacterMoveAnimation.h"
#include "game/shelter/bots/BotNavigation.h"
#include "game/shelter/events/PathTween.h"
#include "game/shelter/zones/EventActor.h"

namespace game {
namespace {
constexpr const char* kWalk = "Walk";
constexpr const char* kDance = "EmergencyDance1";
}  // namespace

void PatientActor::SetWalk(bool walking) {
  engine::Object* man = ManParamedic.Get();
  if (man == nullptr) return;
  if (auto* animator = man->GetComponentInChildren<engine::Animator>(true)) animator->SetBool(kWalk, walking);
}

game::PathTween* PatientActor::StartMove(int index) {
  engine::Handle<game::PathTween> paths[] = {ToFirstBedPath, ToSecondBedPath, ToThirdBedPath, ToFourtBedPath};
  // The bounds are checked before `paths` is indexed. For a valid index with an empty path handle,
  // the woman is still detached and the walk animation still starts, but the result is null.
  if (index < 0 || index >= 4) return nullptr;
  game::PathTween* path = paths[index].Get();
  if (engine::Object* woman = WomanParamedic.Get()) woman->transform().SetParent(nullptr);
  SetWalk(true);
  if (path != nullptr) path->Play();
  return path;
}

game::PathTween* PatientActor::MoveAlongPath(int pathIndex) {
  if (pathIndex < 0 || pathIndex >= static_cast<int>(paths.size())) {
    engine::Log::Error("Invalid path index!");
    return nullptr;
  }
  const Path& chosen = paths[static_cast<size_t>(pathIndex)];
  engine::Vec3 start = transform().position();
  std::vector<engine::Vec3> points;
  float length = 0;
  engine::Vec3 previous = start;
  for (engine::Vec3 offset : chosen.waypoints) {
    // Offsets count from the starting position, not from the point before. With offsets (0,0,6)
    // and (6,0,6) the pieces are 6 and 6 long, so at speed 6 the move lasts 12 / 6 = 2 seconds.
    points.push_back(start + offset);
    length += glm::length(points.back() - previous);
    previous = points.back();
  }
  game::PathTween* tween = PathTween.Get();
  if (tween == nullptr) return nullptr;
  // The points already include the starting position; a relative tween would add it a second time.
  tween->relative = false;
  tween->SetWaypoints(points);
  // A speed of zero or less gives a duration of 0 instead of a division by zero or a negative
  // time.
  tween->SetDuration(chosen.speed > 0 ? length / chosen.speed : 0);
  tween->SetPathType(PathType::CatmullRom);
  if (engine::Object* woman = WomanParamedic.Get()) woman->transform().SetParent(nullptr);
  SetWalk(true);
  tween->Play();
  return tween;
}

void PatientActor::UnhookStretcher() {
  SetWalk(false);
  if (engine::Transform* stretcher = Stretcher.Get()) stretcher->SetParent(nullptr);
}

void PatientActor::SetFree() {
  if (engine::Transform* stretcher = Stretcher.Get()) stretcher->SetParent(nullptr);
  if (engine::Transform* body = BodyRotationTransform.Get()) {
    // Tweens on the body are killed before the reset, since one still running would overwrite the
    // position and rotation set here.
    engine::Tween::Kill(*body);
    body->SetLocalPosition(engine::Vec3(0));
    body->SetLocalRotation(engine::Quat(1, 0, 0, 0));
  }
  if (auto* agent = object().GetComponent<engine::NavAgent>()) agent->SetEnabled(true);
  if (auto* walking = object().GetComponent<BotMoveAnimation>()) walking->SetEnabled(true);
  // PatientCuredInQueue raises this event too, because it calls SetFree.
  OnPatientCured.Invoke();
}

void PatientActor::StopRide() {
  // Either StartMove or MoveAlongPath may have begun the ride, so the shared tween and the four
  // bed paths are all killed.
  for (const auto& path : {PathTween, ToFirstBedPath, ToSecondBedPath, ToThirdBedPath, ToFourtBedPath}) {
    if (game::PathTween* tween = path.Get()) tween->DOKill();
  }
  engine::Tween::Kill(transform());
  if (engine::Transform* body = BodyRotationTransform.Get()) engine::Tween::Kill(*body);
}

engine::Task PatientActor::PatientCuredInQueue() {
  transform().SetParent(nullptr);
  SetFree();
  transform().SetEulerAngles(engine::Vec3(0, 180, 0));
  OnStretcherDisappear.Invoke();
  auto* dance = object().GetComponentInChildren<SetAnimationParameter>(true);
  if (dance != nullptr) dance->SetTrigger(kDance);
  co_await engine::RealSeconds(1);
  // The component is looked up again because it may have gone during the wait.
  if (dance = object().GetComponentInChildren<SetAnimationParameter>(true); dance != nullptr)
    dance->SetTrigger(kDance);
  if (auto* navigation = object().GetComponent<BotNavigation>()) navigation->GoToExit();
}

void PatientActor::Describe(engine::Schema<PatientActor>& patient) {
  using Self = PatientActor;
  // The operation PatientCuredInQueue is bound to a wrapper that drops the returned task, so the
  // caller does not wait for the dance.
  patient.Base<engine::Component>()
      .Field("actor", &Self::actor)
      .Field("Stretcher", &Self::Stretcher)
      .Field("BodyRotationTransform", &Self::BodyRotationTransform)
      .Field("ManParamedic", &Self::ManParamedic)
      .Field("WomanParamedic", &Self::WomanParamedic)
      .Field("paths", &Self::paths)
      .Field("PathTween", &Self::PathTween)
      .Field("ToFirstBedPath", &Self::ToFirstBedPath)
      .Field("ToSecondBedPath", &Self::ToSecondBedPath)
      .Field("ToThirdBedPath", &Self::ToThirdBedPath)
      .Field("ToFourtBedPath", &Self::ToFourtBedPath)
      .Field("OnStretcherDisappear", &Self::OnStretcherDisappear)
      .Field("OnPatientCured", &Self::OnPatientCured)
      .Field("OnPatientDie", &Self::OnPatientDie)
      .Operation("UnhookStretcher", &Self::UnhookStretcher)
      .Operation("StretcherTurnOff", &Self::StretcherTurnOff)
      .Operation("SetFree", &Self::SetFree)
      .Operation("PatientCured", &Self::PatientCured)
      .Operation("PatientDie", &Self::PatientDie)
      .Operation("PatientCuredInQueue", &Self::StartPatientCuredInQueue);
}

}  // namespace game
