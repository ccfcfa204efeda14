/*
 * Holds the planning steps that the shuttles share. A plan starts with `BeginPlan`, which hands
 * out the walking layer or null, and then ends in a trip such as `CollectAt` or in `IdleAtDock`.
 * `_isBusy` is raised by a trip and has to be lowered before the next plan can get through, which
 * `GetItems` and `StopGiving` do for shuttles with a giving source.
 */
#include "game/shelter/workers/Shuttle.h"

#include "engine/animation/Animator.h"
#include "game/economy/carry/Carry.h"
#include "game/economy/stacks/ObjectExchange.h"
#include "game/shelter/bots/BotNavigation.h"
#include "game/shelter/workers/WorkerBody.h"

namespace game {

engine::Animator* Shuttle::Animator() { return worker_body::FindAnimator(*this, _animator); }

void Shuttle::TakeBody() {
  carry = object().GetComponent<Carry>();
  navigation = object().GetComponent<BotNavigation>();
  worker_body::EnsureDockPoint(*this, DockPoint);
}

void Shuttle::ListenToCarry(std::function<void()> added, std::function<void()> taken) {
  Carry* own = carry.Get();
  if (own == nullptr) return;
  engine::Handle<engine::Thing> self(this);
  own->OnGet.AddOwned(self, std::move(added));
  own->OnRemove.AddOwned(self, std::move(taken));
}

BotNavigation* Shuttle::BeginPlan() {
  worker_body::ResetAnimatorTurn(_animator);
  BotNavigation* walker = navigation.Get();
  // A busy shuttle gets null before its listeners are touched, so the trip under way keeps its
  // arrival reactions.
  if (_isBusy || walker == nullptr || !carry.IsAlive()) return nullptr;
  walker->onStop.RemoveAllListeners();
  return walker;
}

void Shuttle::CollectAt(BotNavigation& walker, engine::Transform* place, std::function<void()> full) {
  _isBusy = true;
  isCollecting = true;
  walker.GoTo(place);
  // A watch left from an earlier fill must not end this one.
  _capacityWatch.Stop();
  _capacityWatch = worker_body::WhenFull(*this, carry, isCollecting, std::move(full));
}

void Shuttle::IdleAtDock(BotNavigation& walker) {
  _isBusy = false;
  worker_body::IdleAtDock(*this, walker, _animator, DockPoint.Get());
}

void Shuttle::Describe(engine::Schema<Shuttle>& shuttle) {
  shuttle.Base<engine::Component>()
      .Field("DockPoint", &Shuttle::DockPoint)
      .Operation("GoToNextPoint", &Shuttle::GoToNextPoint)
      .Operation("isBusy", &Shuttle::isBusy);
}

IObjectGiver* GivingShuttle::Source() const { return _itemsGetLogic.Get(); }

void GivingShuttle::GetItems() {
  if (!isCollecting) return;
  Carry* own = carry.Get();
  IObjectGiver* source = Source();
  // With 3 items in a carry for 5, filling goes on while the source can give and ends with those 3
  // once it cannot. A missing source counts as one that has run dry.
  if (own == nullptr || !(worker_body::IsFull(*own) || source == nullptr || !source->CanGive())) return;
  _isBusy = false;
  isCollecting = false;
  GoToNextPoint();
}

void GivingShuttle::StopGiving() {
  _isBusy = false;
  isGiving = false;
  GoToNextPoint();
}

void GivingShuttle::Describe(engine::Schema<GivingShuttle>& shuttle) {
  shuttle.Base<Shuttle>()
      .Field("ItemsGetLogic", &GivingShuttle::ItemsGetLogic)
      .Operation("StopGiving", &GivingShuttle::StopGiving);
}

}  // namespace game
