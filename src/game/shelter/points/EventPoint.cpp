/*
 * Runs each use of a station as coroutines around a shared Use record. Activate creates the record
 * and starts UseRoutine; expiry, EndActorWork or ForceClear leads to StartEndSequence, and
 * EndAnimation then applies the close rule, pays and frees. Each coroutine holds its own pointer
 * to its Use, so it can outlast the moment use_ passes to another hobo. Comparing that record with
 * use_ and actor keeps a late ending from disturbing the newer use.
 */
#include "game/shelter/points/EventPoint.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "game/kit/actions/Work.h"
#include "game/shelter/bots/BotNavigation.h"
#include "game/shelter/rooms/RoomController.h"
#include "game/shelter/zones/EventActor.h"

namespace game {

void EventPoint::SetAnimator(EventActor* hobo) {
  actor = hobo;
  animator = hobo != nullptr ? hobo->Animator() : nullptr;
  // One watcher per assigned hobo: Activate calls this again for a hobo that was already assigned
  // on its way, and that must not start a second one.
  if (hobo != nullptr && !(watched_ == engine::Handle<EventActor>(hobo))) {
    watched_ = hobo;
    static_cast<void>(WatchAssigned(hobo));
  }
}

void EventPoint::Activate(EventActor* hobo) {
  if (hobo == nullptr) return;
  SetAnimator(hobo);
  // A repeated call for the hobo being served neither restarts its time nor counts another use.
  if (ActorIsWorking && use_ && use_->hobo == engine::Handle<EventActor>(hobo)) return;
  // A use that a clear has let go of goes on for its own hobo; this one starts afresh.
  isForceClear = false;
  // Replacing the record makes an older UseRoutine stop at its next check.
  use_ = std::make_shared<Use>();
  use_->hobo = hobo;
  use_->animator = animator;
  static_cast<void>(UseRoutine(use_));
}

engine::Task EventPoint::UseRoutine(std::shared_ptr<Use> use) {
  ActorIsWorking = true;
  if (use->forced) {
    FinishUse(use);
    co_return;
  }
  // Uses are counted when they start, so CloseRule already sees the current one included.
  ++_turnOffAfterCounter;
  EventActor* hobo = use->hobo.Get();
  StartAction.Invoke(hobo != nullptr ? &hobo->transform() : nullptr);
  if (hobo != nullptr) {
    engine::Transform* place = target.Get() != nullptr ? target.Get() : &transform();
    hobo->transform().SetEulerAngles(place->eulerAngles() + EndRoatation);
  }
  if (!SetAnimationPatrametersOn.empty()) {
    for (const AnimationData& parameter : SetAnimationPatrametersOn) parameter.Set(use->animator.Get());
    isPlayedWithAnimation = true;
  }
  // -1 means endless: the routine returns but the use stays current until EndActorWork, ForceClear
  // or the loss of the hobo ends it.
  if (timeOfUse() == -1) co_return;

  double elapsed = 0;
  for (;;) {
    if (use_ != use || use->ending) co_return;
    // Tested before time is added, so a time of 0 ends without waiting a frame. With a time of 1
    // and frames of 0.4 s, elapsed goes 0, 0.4, 0.8, 1.2 and the use ends at 1.2.
    if (elapsed >= timeOfUse()) {
      StartEndSequence(use, false);
      co_return;
    }
    if (use->forced) {
      StartEndSequence(use, true);
      co_return;
    }
    elapsed += world().time.deltaTime;
    co_await engine::NextFrame();
  }
}

void EventPoint::EndActorWork() {
  // Only a running use can end; a second request for it changes nothing.
  if (use_ && ActorIsWorking) StartEndSequence(use_, false);
}

void EventPoint::StartEndSequence(const std::shared_ptr<Use>& use, bool forced) {
  // Recorded even when the end sequence is already running, since EndAnimation reads it after its
  // wait to decide on the close rule.
  if (forced) use->forced = true;
  if (use->ending) return;
  use->ending = true;
  static_cast<void>(EndAnimation(use));
}

engine::Task EventPoint::EndAnimation(std::shared_ptr<Use> use) {
  if (use->hobo.IsEmpty()) {
    FinishUse(use);
    co_return;
  }
  if (isPlayedWithAnimation && use->hobo.IsAlive()) {
    for (const AnimationData& parameter : SetAnimationPatrametersOff) parameter.Set(use->animator.Get());
    float scale = world().time.timeScale;
    // With an animation time of 2 and a time scale of 2 the argument is 1. A scale of 0 counts as
    // 1, which avoids dividing by zero.
    co_await engine::GameSeconds(animatuinTime() / (scale > 0 ? scale : 1.0f));
  }
  if (engine::Animator* hoboAnimator = use->animator.Get()) {
    hoboAnimator->SetTrigger("SetDefault");
  } else {
    engine::Log::Warning("Animator has been destroyed, skipping SetTrigger.");
  }
  EventActor* hobo = use->hobo.Get();
  if (hobo == nullptr) {
    // Lost during its use: the station is let go without a close rule or an end event.
    bool stillHeld = actor == use->hobo || actor.IsEmpty();
    // FinishUse may empty actor, so whether the station was still held had to be worked out first.
    FinishUse(use);
    if (stillHeld) SetFree();
    co_return;
  }
  hobo->EndAction();
  // A forced use was already freed and paid by ForceClear, whose caller also decides about
  // reopening.
  if (!use->forced) CloseRule(*use);
  FinishUse(use);
  co_await engine::NextFrame();
}

void EventPoint::CloseRule(Use& use) {
  switch (offType()) {
    case OffTypeEnum::Auto:
      CloseEventPoint();
      break;
    case OffTypeEnum::After_N_Uses:
      // With a limit of 3, the counter is 1 and 2 after the first two uses, which reopen the
      // station; at 3 it closes.
      if (_turnOffAfterCounter < turnOffAfter()) {
        OpenEventPoint();
      } else {
        CloseEventPoint();
      }
      break;
    case OffTypeEnum::None:
      OpenEventPoint();
      break;
  }
  PayUse(use);
  SetFree();
}

void EventPoint::PayUse(Use& use) {
  if (use.paid) return;
  // Set before the event goes out, so a listener that clears the station in turn cannot pay this
  // use twice.
  use.paid = true;
  EventActor* hobo = use.hobo.Get();
  EndAction.Invoke(hobo != nullptr ? &hobo->transform() : nullptr);
}

void EventPoint::FinishUse(const std::shared_ptr<Use>& use) {
  if (actor == use->hobo) {
    actor = nullptr;
    animator = nullptr;
  }
  if (use_ == use) {
    ActorIsWorking = false;
    isForceClear = false;
    use_.reset();
  }
}

engine::Task EventPoint::WatchAssigned(engine::Handle<EventActor> hobo) {
  co_await engine::Until([this, hobo] { return !(actor == hobo) || !hobo.IsAlive(); });
  // Another hobo may have been assigned meanwhile, and its watch must stay.
  if (watched_ == hobo) watched_ = nullptr;
  if (!(actor == hobo)) co_return;
  // The hobo is gone while the station still holds it.
  if (use_ && use_->hobo == hobo && use_->ending) co_return;  // its end sequence lets go
  actor = nullptr;
  animator = nullptr;
  if (use_ && use_->hobo == hobo) {
    // UseRoutine may still hold this record; the mark makes it stop. This path raises no EndAction
    // and applies no close rule.
    use_->ending = true;
    ActorIsWorking = false;
    isForceClear = false;
    use_.reset();
  }
  SetFree();
}

void EventPoint::ActorWorkActivate(const std::string& workName) {
  EventActor* hobo = actor.Get();
  if (hobo == nullptr) return;
  if (Work* work = hobo->object().GetComponent<Work>()) work->ActivateNamedAction(&transform(), workName);
}

void EventPoint::OpenEventPoint() {
  SetActivated();
  OnEventOpen.Invoke();
}

void EventPoint::CloseEventPoint() {
  SetDisactivated();
  OnEventClose.Invoke();
}

void EventPoint::SetActivated() {
  // The count restarts only once the limit is reached, so reopening between uses keeps it. With a
  // limit of 3, reopening at 2 leaves 2, while reopening at 3 gives 0.
  if (_turnOffAfterCounter >= turnOffAfter()) _turnOffAfterCounter = 0;
  Point::SetActivated();
}

void EventPoint::ForceClear(bool open) {
  std::shared_ptr<Use> running = ActorIsWorking ? use_ : nullptr;
  if (running) {
    isForceClear = true;
    running->forced = true;
    // An endless use has no loop left to notice the forced flag, so its end starts here; a timed
    // use picks the flag up on its next pass.
    if (timeOfUse() == -1) StartEndSequence(running, true);
  } else if (EventActor* walking = actor.Get()) {
    // Still on its way: its arrival here must do nothing, and it goes on to its next zone.
    walking->onEndAnimation.RemoveAllListeners();
    if (BotNavigation* navigation = walking->Navigation()) navigation->onStop.RemoveAllListeners();
    actor = nullptr;
    animator = nullptr;
    walking->EndAction();
  } else {
    actor = nullptr;
  }
  SetFree();
  // The use is paid now, for the hobo it began with, whoever the zone sends meanwhile.
  if (running) PayUse(*running);
  // Without open, no open event is raised here.
  if (open) OpenEventPoint();
}

void EventPoint::Describe(engine::Schema<EventPoint>& station) {
  using Self = EventPoint;
  // While config is set, the accessors read it in place of TimeOfUse, AnimationTime, OffType and
  // TurnOffAfter, so SetTimeOfUse and SetAnimationTime then change only the fallback values.
  station.Base<Point>()
      .Field("config", &Self::config)
      .Field("TimeOfUse", &Self::TimeOfUse)
      .Field("AnimationTime", &Self::AnimationTime)
      .Field("StartAction", &Self::StartAction)
      .Field("EndAction", &Self::EndAction)
      .Field("OffType", &Self::OffType)
      .Field("SetAnimationPatrametersOn", &Self::SetAnimationPatrametersOn)
      .Field("SetAnimationPatrametersOff", &Self::SetAnimationPatrametersOff)
      .Field("EndRoatation", &Self::EndRoatation)
      .Field("TurnOffAfter", &Self::TurnOffAfter)
      .Field("_turnOffAfterCounter", &Self::_turnOffAfterCounter)
      .Field("OnEventClose", &Self::OnEventClose)
      .Field("OnEventOpen", &Self::OnEventOpen)
      .Field("ParentRoom", &Self::ParentRoom)
      .Field("AdditionPoints", &Self::AdditionPoints)
      .Operation("SetConfig", &Self::SetConfig)
      .Operation("SetTimeOfUse", &Self::SetTimeOfUse)
      .Operation("SetAnimationTime", &Self::SetAnimationTime)
      .Operation("SetAnimator", &Self::SetAnimator)
      .Operation("Activate", &Self::Activate)
      .Operation("EndActorWork", &Self::EndActorWork)
      .Operation("ActorWorkActivate", &Self::ActorWorkActivate)
      .Operation("OpenEventPoint", &Self::OpenEventPoint)
      .Operation("CloseEventPoint", &Self::CloseEventPoint)
      .Operation("ForceClear", &Self::ForceClear);
}

}  // namespace game
