#include "game/shelter/workers/StageActor.h"

#include "engine/animation/Animator.h"
#include "game/economy/carry/Carry.h"
#include "game/kit/tags/Tag.h"
#include "game/shelter/bots/BotNavigation.h"
#include "game/shelter/workers/WorkerBody.h"

namespace game {

engine::Animator* StageActor::Animator() { return worker_body::FindAnimator(*this, _animator); }

void StageActor::OnCreated() {
  carry = object().GetComponent<Carry>();
  navigation = object().GetComponent<BotNavigation>();
  worker_body::EnsureDockPoint(*this, DockPoint);
}

void StageActor::OnStart() {
  if (Carry* own = carry.Get()) {
    engine::Handle<engine::Thing> self(this);
    own->OnGet.AddOwned(self, [this] { GetItems(); });
    own->OnRemove.AddOwned(self, [this] { ItemTaken(); });
  }
  GoToNextPoint();
}

void StageActor::GoToNextPoint() {
  worker_body::ResetAnimatorTurn(_animator);
  if (_isBusy) return;
  BotNavigation* walker = navigation.Get();
  Carry* own = carry.Get();
  if (walker == nullptr || own == nullptr) return;
  walker->onStop.RemoveAllListeners();
  engine::Transform* put = ItemPutPoint.Get();
  if (!own->isEmpty()) {
    if (put == nullptr) return;
    _isBusy = true;
    walker->onStop.AddListener(engine::Handle<engine::Thing>(this), [this] {
      StartWorking();
      GoToNextPoint();
    });
    walker->GoTo(put);
    return;
  }
  if (put != nullptr) {
    _isBusy = true;
    isCollecting = true;
    StartWorking();
    walker->GoTo(ItemsGetPoint.Get());
    _capacityWatch.Stop();
    _capacityWatch = worker_body::WhenFull(*this, carry, isCollecting, [this] { GetItems(); });
    return;
  }
  _isBusy = false;
  StopWorking();
  worker_body::IdleOnArrival(*this, *walker, _animator);
  walker->GoTo(DockPoint.Get());
}

void StageActor::GetItems() {
  Carry* own = carry.Get();
  if (!isCollecting || own == nullptr || !worker_body::IsFull(*own)) return;
  _isBusy = false;
  StopWorking();
  isCollecting = false;
  GoToNextPoint();
}

// At the put point nothing else releases the worker: once its carry is empty it is free to
// go back to the source.
void StageActor::ItemTaken() {
  Carry* own = carry.Get();
  if (_isBusy && !isCollecting && own != nullptr && own->isEmpty()) _isBusy = false;
  GoToNextPoint();
}

void StageActor::StartWorking() { worker_body::AddTag(*this, WorkingTag); }

void StageActor::StopWorking() { worker_body::RemoveTag(*this, WorkingTag); }

void StageActor::Describe(engine::Schema<StageActor>& shuttle) {
  using Self = StageActor;
  shuttle.Base<engine::Component>()
      .Field("DockPoint", &Self::DockPoint)
      .Field("ItemsGetPoint", &Self::ItemsGetPoint)
      .Field("ItemPutPoint", &Self::ItemPutPoint)
      .Field("WorkingTag", &Self::WorkingTag)
      .Operation("GoToNextPoint", &Self::GoToNextPoint)
      .Operation("StartWorking", &Self::StartWorking)
      .Operation("StopWorking", &Self::StopWorking)
      .Operation("isBusy", &Self::isBusy);
}

}  // namespace game
