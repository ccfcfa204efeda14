/*
 * Shuttles between the item source and the put point, choosing the direction by whether the carry
 * is empty. A trip keeps `_isBusy` raised past arrival: `GetItems` lowers it when the carry is
 * full at the source, `ItemTaken` when it is empty at the put point. Without a put point, an empty
 * worker idles at its dock.
 */
#include "game/shelter/workers/StageActor.h"

#include "game/economy/carry/Carry.h"
#include "game/kit/tags/Tag.h"
#include "game/shelter/bots/BotNavigation.h"
#include "game/shelter/workers/WorkerBody.h"

namespace game {

void StageActor::OnCreated() { TakeBody(); }

void StageActor::OnStart() {
  ListenToCarry([this] { GetItems(); }, [this] { ItemTaken(); });
  GoToNextPoint();
}

void StageActor::GoToNextPoint() {
  BotNavigation* walker = BeginPlan();
  if (walker == nullptr) return;
  Carry* own = carry.Get();
  engine::Transform* put = ItemPutPoint.Get();
  // `BeginPlan` returns a walker only while the carry is alive, so `own` needs no null check.
  if (!own->isEmpty()) {
    if (put == nullptr) return;
    _isBusy = true;
    walker->onStop.AddListener(engine::Handle<engine::Thing>(this), [this] {
      StartWorking();
      // While `_isBusy` is still set, this call only resets the animator's turn; no new trip is
      // chosen.
      GoToNextPoint();
    });
    walker->GoTo(put);
  } else if (put != nullptr) {
    StartWorking();
    CollectAt(*walker, ItemsGetPoint.Get(), [this] { GetItems(); });
  } else {
    StopWorking();
    IdleAtDock(*walker);
  }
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
  // With two of three items left it stays busy. The check on `isCollecting` keeps an item lost at
  // the source from ending the fill early.
  if (_isBusy && !isCollecting && own != nullptr && own->isEmpty()) _isBusy = false;
  GoToNextPoint();
}

void StageActor::StartWorking() { worker_body::AddTag(*this, WorkingTag); }

void StageActor::StopWorking() { worker_body::RemoveTag(*this, WorkingTag); }

void StageActor::Describe(engine::Schema<StageActor>& shuttle) {
  using Self = StageActor;
  shuttle.Base<Shuttle>()
      .Field("ItemsGetPoint", &Self::ItemsGetPoint)
      .Field("ItemPutPoint", &Self::ItemPutPoint)
      .Field("WorkingTag", &Self::WorkingTag)
      .Operation("StartWorking", &Self::StartWorking)
      .Operation("StopWorking", &Self::StopWorking);
}

}  // namespace game
