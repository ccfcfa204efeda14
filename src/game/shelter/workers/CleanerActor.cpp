/*
 * Plans one walk at a time, either to the point found next or to the dock. `_isBusy` is set on
 * leaving for a point and cleared on arrival, so requests in between change nothing. Work starts
 * in the arrival listener, not on departure.
 */
#include "game/shelter/workers/CleanerActor.h"

#include "engine/animation/Animator.h"
#include "game/shelter/bots/BotNavigation.h"
#include "game/shelter/points/Point.h"
#include "game/shelter/workers/WorkerBody.h"

namespace game {

void CleanerActor::OnCreated() {
  WorkerActor::OnCreated();
  StopWorking();
}

void CleanerActor::GoToNextPoint() {
  if (!object().activeInHierarchy()) return;
  Point* next = FindNextPoint();
  if (_isBusy) return;
  BotNavigation* walker = navigation.Get();
  if (walker == nullptr) return;
  // Without this, a dock walk cut short would still idle the worker on reaching the station.
  walker->onStop.RemoveAllListeners();
  StopWorking();
  engine::Handle<engine::Thing> self(this);
  if (next != nullptr) {
    _isBusy = true;
    engine::Handle<Point> station(next);
    walker->onStop.AddListener(self, [this, station] {
      StartWorking();
      _isBusy = false;
      engine::Animator* animator = _animator.Get();
      Point* there = station.Get();
      if (animator == nullptr || there == nullptr) return;
      engine::Vec3 look = there->transform().position();
      // Aiming at the animator's own height turns the body without tilting it.
      look.y = animator->transform().position().y;
      animator->transform().LookAt(look);
    });
    walker->SetDestination(next->target.Get() != nullptr ? next->target.Get() : &next->transform());
  } else {
    worker_body::IdleOnArrival(*this, *walker, _animator);
    walker->SetDestination(DockPoint.Get());
  }
  walker->Go();
}

}  // namespace game
