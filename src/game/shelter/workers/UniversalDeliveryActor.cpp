/*
 * Plans a shuttle's trips from two things: whether its carry is empty, and whether the source can
 * give or the sink can take. `GoToNextPoint` makes the choice, and start, arrival at the sink and
 * the sink's signal of new room all lead back to it. The carry's events come in through `GetItems`
 * and `RemoveItems`, which act on the trip under way.
 */
#include "game/shelter/workers/UniversalDeliveryActor.h"

#include "game/economy/carry/Carry.h"
#include "game/economy/stacks/ObjectExchange.h"
#include "game/shelter/bots/BotNavigation.h"
#include "game/shelter/workers/WorkerBody.h"

namespace game {

IObjectGetter* UniversalDeliveryActor::Sink() const { return _itemPutLogic.Get(); }

void UniversalDeliveryActor::OnCreated() {
  TakeBody();
  // `Sink()` reads this copy, so setting `ItemPutLogic` after creation does not change where the
  // shuttle delivers.
  _itemsGetLogic = ItemsGetLogic;
  _itemPutLogic = ItemPutLogic;
}

void UniversalDeliveryActor::OnStart() {
  engine::Handle<engine::Thing> self(this);
  ListenToCarry([this] { GetItems(); }, [this] { RemoveItems(); });
  if (IObjectGiver* source = Source()) source->OnCanGive().AddOwned(self, [this] { StopGiving(); });
  if (IObjectGetter* sink = Sink()) sink->OnCantGet().AddOwned(self, [this] { StopGiving(); });
  GoToNextPoint();
}

void UniversalDeliveryActor::GoToNextPoint() {
  // A request that arrives while the object is inactive is dropped, not kept for later.
  if (!object().activeInHierarchy()) return;
  BotNavigation* walker = BeginPlan();
  if (walker == nullptr) return;
  Carry* own = carry.Get();
  engine::Transform* put = ItemPutPoint.Get();
  if (own->isEmpty()) {
    IObjectGiver* source = Source();
    // Without a put point a load could never be delivered, so none is collected. The sink's room
    // is not asked here: the shuttle may fill up and then wait, loaded, at its dock.
    if (put != nullptr && source != nullptr && source->CanGive()) {
      CollectAt(*walker, ItemsGetPoint.Get(), [this] { GetItems(); });
    } else {
      IdleAtDock(*walker);
    }
    return;
  }
  IObjectGetter* sink = Sink();
  if (put != nullptr && sink != nullptr && sink->CanGet()) {
    // Both flags are set before the walk begins, because `RemoveItems` ignores the carry's events
    // unless `isGiving` is set.
    _isBusy = true;
    isGiving = true;
    StopWaitingForSink();
    walker->onStop.AddListener(engine::Handle<engine::Thing>(this), [this] { GoToNextPoint(); });
    walker->GoTo(put);
    return;
  }
  // Loaded, but the sink is full or missing, or there is no put point. The wait is set up before
  // the walk to the dock, so room that appears on the way is heard too.
  WakeWhenSinkHasRoom();
  IdleAtDock(*walker);
}

void UniversalDeliveryActor::WakeWhenSinkHasRoom() {
  IObjectGetter* sink = Sink();
  // Planning can run many times during one wait; without the `_sinkWake` test each run would add
  // another listener. The connection stays after it fires, until a delivery begins.
  if (sink == nullptr || _sinkWake) return;
  _sinkWake = sink->OnCanGet().AddOwned(engine::Handle<engine::Thing>(this), [this] { GoToNextPoint(); });
}

void UniversalDeliveryActor::StopWaitingForSink() {
  if (!_sinkWake) return;
  if (IObjectGetter* sink = Sink()) sink->OnCanGet().Remove(_sinkWake);
  _sinkWake = {};
}

// Ends the delivery once nothing more can be handed over: the carry is empty or gone, or the sink
// is gone or full. With two items left and a sink that still takes, it returns and waits for the
// next change.
void UniversalDeliveryActor::RemoveItems() {
  if (!isGiving) return;
  Carry* own = carry.Get();
  IObjectGetter* sink = Sink();
  if (own != nullptr && !own->isEmpty() && sink != nullptr && sink->CanGet()) return;
  StopGiving();
}

void UniversalDeliveryActor::Describe(engine::Schema<UniversalDeliveryActor>& shuttle) {
  using Self = UniversalDeliveryActor;
  shuttle.Base<GivingShuttle>()
      .Field("ItemsGetPoint", &Self::ItemsGetPoint)
      .Field("ItemPutPoint", &Self::ItemPutPoint)
      .Field("ItemPutLogic", &Self::ItemPutLogic);
}

}  // namespace game
