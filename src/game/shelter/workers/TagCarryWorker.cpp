/*
 * Carries mixed items from one source to several carry points, matching each item's tag to a point
 * that is unlocked and has room. `NextAvailablePoint` picks the target and records its index, and
 * `RemoveItems` and `StuckCheck` later judge by that index whether staying there still makes
 * sense. When it does not, `StopGiving` frees the worker and plans again. Signals from the
 * getters, the carry and the source drive the planning, and `_itemsGetLogic` has to be set in
 * `OnCreated` before `OnStart` listens to the source.
 */
#include "game/shelter/workers/TagCarryWorker.h"

#include <algorithm>
#include <functional>

#include "engine/animation/Animator.h"
#include "engine/scene/World.h"
#include "game/economy/carry/Carry.h"
#include "game/economy/stacks/ObjectExchange.h"
#include "game/kit/tags/Tag.h"
#include "game/shelter/bots/BotNavigation.h"
#include "game/shelter/workers/WorkerBody.h"

namespace game {

namespace {

/// The room and full reactions set on carry point getters, one pair per getter: setting a new
/// pair replaces the one a tag carrier set before, and leaves every other listener alone.
struct GetterReactions {
  // The connections are kept because they are the means to take exactly this pair off again.
  struct Entry {
    engine::Handle<engine::Thing> getter;
    engine::Connection canGet;
    engine::Connection cantGet;
  };
  std::vector<Entry> entries;

  void Set(const engine::InterfaceHandle<IObjectGetter>& reference, engine::Handle<engine::Thing> owner,
           std::function<void()> canGet, std::function<void()> cantGet) {
    // Entries of getters that are gone are dropped first, so the table does not grow with dead
    // ones.
    std::erase_if(entries, [](const Entry& entry) { return !entry.getter.IsAlive(); });
    // The reference must resolve to a live getter, as it is used without a check; `OnCreated`
    // skips points that have none.
    IObjectGetter& getter = *reference.Get();
    const engine::Handle<engine::Thing>& key = reference.thing();
    auto found =
        std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.getter == key; });
    if (found == entries.end()) {
      entries.push_back({key, {}, {}});
      found = entries.end() - 1;
    }
    getter.OnCanGet().Remove(found->canGet);
    getter.OnCantGet().Remove(found->cantGet);
    found->canGet = getter.OnCanGet().AddOwned(owner, std::move(canGet));
    found->cantGet = getter.OnCantGet().AddOwned(owner, std::move(cantGet));
  }
};

}  // namespace

IObjectGetter* CarryPoint::ObjectGetter() {
  // The authored reference is taken over on first use, so changing `IObjGetterScript` after that
  // has no effect here.
  if (!_objGetter) _objGetter = IObjGetterScript;
  return _objGetter.Get();
}

void CarryPoint::Describe(engine::Schema<CarryPoint>& point) {
  point.Field("IsUnlocked", &CarryPoint::IsUnlocked)
      .Field("moveToPoint", &CarryPoint::moveToPoint)
      .Field("PointTag", &CarryPoint::PointTag)
      .Field("IObjGetterScript", &CarryPoint::IObjGetterScript);
}

CarryPoint* TagCarryWorker::currentCarryPoint() {
  // With three points the indices 0 to 2 are valid; any other value means that there is no current
  // point.
  if (_currentCarryPoint < 0 || _currentCarryPoint >= static_cast<int>(carryPoints.size())) return nullptr;
  return &carryPoints[static_cast<size_t>(_currentCarryPoint)];
}

void TagCarryWorker::OnCreated() {
  // The table belongs to the world, not to the worker, which is how one carrier can find and
  // replace the pair set by another.
  auto& reactions = world().Statics<GetterReactions>();
  for (CarryPoint& point : carryPoints) {
    if (point.ObjectGetter() == nullptr) continue;
    reactions.Set(
        point.IObjGetterScript, engine::Handle<engine::Thing>(this), [this] { GoToNextPoint(); },
        [this] { StuckCheck(); });
  }
  TakeBody();
  _itemsGetLogic = ItemsGetLogic;
}

void TagCarryWorker::OnStart() {
  engine::Handle<engine::Thing> self(this);
  ListenToCarry([this] { GetItems(); }, [this] { RemoveItems(); });
  if (IObjectGiver* source = Source()) source->OnCanGive().AddOwned(self, [this] { StopGiving(); });
  GoToNextPoint();
}

CarryPoint* TagCarryWorker::NextAvailablePoint() {
  Carry* own = carry.Get();
  if (own == nullptr || own->isEmpty()) return nullptr;
  // The authored order decides, not the distance. If point 0 is locked, point 1 is full and points
  // 2 and 3 both fit the load, point 2 is taken.
  for (size_t i = 0; i < carryPoints.size(); ++i) {
    CarryPoint& point = carryPoints[i];
    IObjectGetter* getter = point.ObjectGetter();
    if (!point.IsUnlocked || getter == nullptr || !own->HasTagInCarryingObjects(point.PointTag)) continue;
    if (!getter->CanGet()) continue;
    // Set only on success, so a failed search leaves the previous index in place.
    _currentCarryPoint = static_cast<int>(i);
    return &point;
  }
  return nullptr;
}

bool TagCarryWorker::IsAnyPointAvailable() {
  for (CarryPoint& point : carryPoints) {
    IObjectGetter* getter = point.ObjectGetter();
    // Tags are not compared, because this is asked before filling up, when there is no load to
    // match.
    if (point.IsUnlocked && getter != nullptr && getter->CanGet()) return true;
  }
  return false;
}

void TagCarryWorker::GoToNextPoint() {
  BotNavigation* walker = BeginPlan();
  if (walker == nullptr) return;
  Carry* own = carry.Get();
  if (!own->isEmpty()) {
    if (CarryPoint* point = NextAvailablePoint()) {
      _isBusy = true;
      isGiving = true;
      // As `_isBusy` is still set on arrival, this call normally just resets the animator's turn;
      // the carry and getter signals end the stay.
      walker->onStop.AddListener(engine::Handle<engine::Thing>(this), [this] { GoToNextPoint(); });
      walker->GoTo(point->moveToPoint.Get());
      return;
    }
    // Nothing open takes what is left: the trash can's own component takes it.
    _isBusy = false;
    // Raising `isGiving` without `_isBusy` lets `RemoveItems` react to items taken at the trash
    // can, while a point that opens up can still call the worker away.
    isGiving = true;
    worker_body::IdleOnArrival(*this, *walker, _animator);
    walker->GoTo(trashCanPoint.Get());
    return;
  }
  IObjectGiver* source = Source();
  if (source != nullptr && source->CanGive() && IsAnyPointAvailable()) {
    CollectAt(*walker, ItemsGetPoint.Get(), [this] { GetItems(); });
  } else {
    IdleAtDock(*walker);
  }
}

void TagCarryWorker::RemoveItems() {
  if (!isGiving) return;
  Carry* own = carry.Get();
  if (own != nullptr && !own->isEmpty()) {
    CarryPoint* current = currentCarryPoint();
    if (current == nullptr) return;
    IObjectGetter* getter = current->ObjectGetter();
    // With two items of tag A and one of tag B at a point for A, the worker stays after the first
    // A is taken. After the second, no A is left, so it plans again for B. An empty carry skips
    // this check and goes straight to a new plan.
    if (own->HasTagInCarryingObjects(current->PointTag) && getter != nullptr && getter->CanGet()) return;
  }
  StopGiving();
}

void TagCarryWorker::StuckCheck() {
  CarryPoint* current = currentCarryPoint();
  if (current == nullptr) return;
  IObjectGetter* getter = current->ObjectGetter();
  // Any of the points can report that it is full, but a report from another point changes nothing
  // while the current one still has room.
  if (getter != nullptr && getter->CanGet()) return;
  StopGiving();
}

void TagCarryWorker::UnlockCarryPoint(int Index) {
  // Only the flag changes and an index out of range is ignored. The worker takes notice at its
  // next plan.
  if (Index >= 0 && Index < static_cast<int>(carryPoints.size()))
    carryPoints[static_cast<size_t>(Index)].IsUnlocked = true;
}

void TagCarryWorker::LockCarryPoint(int Index) {
  // A trip already under way to this point is not called off, since locking does not start a new
  // plan.
  if (Index >= 0 && Index < static_cast<int>(carryPoints.size()))
    carryPoints[static_cast<size_t>(Index)].IsUnlocked = false;
}

void TagCarryWorker::Describe(engine::Schema<TagCarryWorker>& shuttle) {
  using Self = TagCarryWorker;
  shuttle.Base<GivingShuttle>()
      .Field("carryPoints", &Self::carryPoints)
      .Field("ItemsGetPoint", &Self::ItemsGetPoint)
      .Field("trashCanPoint", &Self::trashCanPoint)
      .Field("trashCanLogic", &Self::trashCanLogic)
      .Operation("IsAnyPointAvailable", &Self::IsAnyPointAvailable)
      .Operation("UnlockCarryPoint", &Self::UnlockCarryPoint)
      .Operation("LockCarryPoint", &Self::LockCarryPoint);
}

}  // namespace game
