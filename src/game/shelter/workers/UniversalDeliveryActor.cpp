#include "game/shelter/workers/UniversalDeliveryActor.h"

#include "engine/animation/Animator.h"
#include "game/economy/carry/Carry.h"
#include "game/economy/stacks/ObjectExchange.h"
#include "game/shelter/bots/BotNavigation.h"
#include "game/shelter/workers/WorkerBody.h"

namespace game {

engine::Animator* UniversalDeliveryActor::Animator() { return worker_body::FindAnimator(*this, _animator); }

IObjectGiver* UniversalDeliveryActor::Source() const {
  return dynamic_cast<IObjectGiver*>(_itemsGetLogic.Get());
}

IObjectGetter* UniversalDeliveryActor::Sink() const {
  return dynamic_cast<IObjectGetter*>(_itemPutLogic.Get());
}

void UniversalDeliveryActor::OnCreated() {
  carry = object().GetComponent<Carry>();
  navigation = object().GetComponent<BotNavigation>();
  worker_body::EnsureDockPoint(*this, DockPoint);
  _itemsGetLogic = ItemsGetLogic;
  _itemPutLogic = ItemPutLogic;
}

void UniversalDeliveryActor::OnStart() {
  engine::Handle<engine::Thing> self(this);
  if (Carry* own = carry.Get()) {
    own->OnGet.AddOwned(self, [this] { GetItems(); });
    own->OnRemove.AddOwned(self, [this] { RemoveItems(); });
  }
  if (IObjectGiver* source = Source()) source->OnCanGive().AddOwned(self, [this] { StopGiving(); });
  if (IObjectGetter* sink = Sink()) sink->OnCantGet().AddOwned(self, [this] { StopGiving(); });
  GoToNextPoint();
}

void UniversalDeliveryActor::GoToNextPoint() {
  if (!object().activeInHierarchy()) return;
  worker_body::ResetAnimatorTurn(_animator);
  if (_isBusy) return;
  BotNavigation* walker = navigation.Get();
  Carry* own = carry.Get();
  if (walker == nullptr || own == nullptr) return;
  walker->onStop.RemoveAllListeners();
  engine::Transform* put = ItemPutPoint.Get();
  if (own->isEmpty()) {
    IObjectGiver* source = Source();
    if (put != nullptr && source != nullptr && source->CanGive()) {
      _isBusy = true;
      isCollecting = true;
      walker->GoTo(ItemsGetPoint.Get());
      _capacityWatch.Stop();
      _capacityWatch = worker_body::WhenFull(*this, carry, isCollecting, [this] { GetItems(); });
      return;
    }
    _isBusy = false;
    worker_body::IdleOnArrival(*this, *walker, _animator);
    walker->GoTo(DockPoint.Get());
    return;
  }
  IObjectGetter* sink = Sink();
  if (put != nullptr && sink != nullptr && sink->CanGet()) {
    _isBusy = true;
    isGiving = true;
    StopWaitingForSink();
    walker->onStop.AddListener(engine::Handle<engine::Thing>(this), [this] { GoToNextPoint(); });
    walker->GoTo(put);
    return;
  }
  _isBusy = false;
  worker_body::IdleOnArrival(*this, *walker, _animator);
  WakeWhenSinkHasRoom();
  walker->GoTo(DockPoint.Get());
}

void UniversalDeliveryActor::WakeWhenSinkHasRoom() {
  IObjectGetter* sink = Sink();
  if (sink == nullptr || _sinkWake) return;
  _sinkWake = sink->OnCanGet().AddOwned(engine::Handle<engine::Thing>(this), [this] { GoToNextPoint(); });
}

void UniversalDeliveryActor::StopWaitingForSink() {
  if (!_sinkWake) return;
  if (IObjectGetter* sink = Sink()) sink->OnCanGet().Remove(_sinkWake);
  _sinkWake = {};
}

void UniversalDeliveryActor::GetItems() {
  if (!isCollecting) return;
  Carry* own = carry.Get();
  IObjectGiver* source = Source();
  if (own == nullptr || !(worker_body::IsFull(*own) || source == nullptr || !source->CanGive())) return;
  _isBusy = false;
  isCollecting = false;
  GoToNextPoint();
}

void UniversalDeliveryActor::RemoveItems() {
  if (!isGiving) return;
  Carry* own = carry.Get();
  IObjectGetter* sink = Sink();
  if (own != nullptr && !own->isEmpty() && sink != nullptr && sink->CanGet()) return;
  _isBusy = false;
  isGiving = false;
  GoToNextPoint();
}

void UniversalDeliveryActor::StopGiving() {
  _isBusy = false;
  isGiving = false;
  GoToNextPoint();
}

void UniversalDeliveryActor::Describe(engine::Schema<UniversalDeliveryActor>& shuttle) {
  using Self = UniversalDeliveryActor;
  shuttle.Base<engine::Component>()
      .Field("DockPoint", &Self::DockPoint)
      .Field("ItemsGetPoint", &Self::ItemsGetPoint)
      .Field("ItemsGetLogic", &Self::ItemsGetLogic)
      .Field("ItemPutPoint", &Self::ItemPutPoint)
      .Field("ItemPutLogic", &Self::ItemPutLogic)
      .Operation("GoToNextPoint", &Self::GoToNextPoint)
      .Operation("StopGiving", &Self::StopGiving)
      .Operation("isBusy", &Self::isBusy);
}

}  // namespace game
