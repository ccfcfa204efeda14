/*
 * Keeps objects in a three-dimensional grid of handles and moves them between its cells, the scene
 * and a Carry. Adding claims a cell at once, while the object may still be jumping, and Land
 * connects it when the jump ends; removing frees the cell before any outward movement starts.
 * Queries that read the cells build the grid on first use, so they work before OnStart. Carry
 * transfers go through carryInstance, which callers set per exchange or initialization takes from
 * the player once there is one.
 */
#include "game/economy/stacks/StackManager.h"

#include <algorithm>

#include "engine/async/Tween.h"
#include "engine/async/Tweens.h"
#include "engine/scene/World.h"
#include "game/economy/carry/Carry.h"
#include "game/kit/helpers/TweenOverloads.h"
#include "game/kit/movement/Player.h"
#include "game/kit/tags/ConnectController.h"

namespace game {

namespace {
// Treats a negative size as an empty axis; cast to size_t unclamped, it would ask for an enormous
// number of cells.
int Dimension(int value) { return std::max(value, 0); }
}  // namespace

// --- Grid ----------------------------------------------------------------------------------

void StackManager::EnsureGrid() {
  // Built once only. Later size changes go through Regrid, since assigning the cells again here
  // would forget the objects they hold.
  if (gridBuilt_) return;
  gridBuilt_ = true;
  // Half the span of the cells on x and z. With Size.x 3 and Offset.x 2 this gives 2, and
  // CellLocal then places the cells at 2, 0 and -2. Regrid leaves CENTER alone, so objects already
  // stacked keep matching their cell positions after a resize.
  CENTER = {Offset.x * static_cast<float>(Size.x - 1) / 2, 0, Offset.z * static_cast<float>(Size.z - 1) / 2};
  gridSize_ = {Dimension(Size.x), Dimension(Size.y), Dimension(Size.z)};
  cells_.assign(
      static_cast<size_t>(gridSize_.x) * static_cast<size_t>(gridSize_.y) * static_cast<size_t>(gridSize_.z),
      {});
  if (connect.IsEmpty()) connect = object().GetComponent<ConnectController>();
}

// Cells run along x first, then z, then y, so a layer fills completely before the next begins. In
// layers of 3 by 2, cell x 1, y 1, z 1 is 1 + 3 * (1 + 2 * 1) = 10. GetLast relies on this order
// to find the top.
size_t StackManager::CellIndex(int x, int y, int z) const {
  return static_cast<size_t>(x) +
         static_cast<size_t>(gridSize_.x) *
             (static_cast<size_t>(z) + static_cast<size_t>(gridSize_.z) * static_cast<size_t>(y));
}

engine::Vec3 StackManager::CellLocal(int x, int y, int z) const {
  return {CENTER.x - static_cast<float>(x) * Offset.x, CENTER.y + static_cast<float>(y) * Offset.y,
          CENTER.z - static_cast<float>(z) * Offset.z};
}

// Reverses CellIndex: in layers of 3 by 2, index 10 gives x 1, z 1, y 1. The height is not
// checked, so an index past the capacity yields a point above the grid.
engine::Vec3 StackManager::CalculateNextPos(int index) const {
  // At least 1, because an empty axis would otherwise cause a division by zero below.
  int sx = std::max(Dimension(Size.x), 1);
  int sz = std::max(Dimension(Size.z), 1);
  int x = index % sx;
  int z = (index / sx) % sz;
  int y = index / (sx * sz);
  return transform().TransformPoint(CellLocal(x, y, z));
}

int StackManager::Count() const {
  const_cast<StackManager*>(this)->EnsureGrid();
  // Only live handles count, so an object destroyed elsewhere gives up its cell without a call to
  // Remove.
  return static_cast<int>(
      std::count_if(cells_.begin(), cells_.end(),
                    [](const engine::Handle<engine::Object>& cell) { return cell.IsAlive(); }));
}

int StackManager::MaxCapacity() const { return Dimension(Size.x) * Dimension(Size.y) * Dimension(Size.z); }

bool StackManager::InCell(engine::Object* obj) const {
  if (obj == nullptr) return false;
  return std::find(cells_.begin(), cells_.end(), engine::Handle<engine::Object>(obj)) != cells_.end();
}

engine::Object* StackManager::ObjectAt(int x, int y, int z) const {
  const_cast<StackManager*>(this)->EnsureGrid();
  if (x < 0 || y < 0 || z < 0 || x >= gridSize_.x || y >= gridSize_.y || z >= gridSize_.z) return nullptr;
  return cells_[CellIndex(x, y, z)].Get();
}

// Takes the first free cell in index order, so a gap low in the stack is filled again before the
// top grows. The cell is claimed here, before the object arrives, so that another add during the
// jump picks a different one.
engine::Vec3 StackManager::addToListAndGetPoint(engine::Object* obj) {
  for (int y = 0; y < gridSize_.y; ++y) {
    for (int z = 0; z < gridSize_.z; ++z) {
      for (int x = 0; x < gridSize_.x; ++x) {
        auto& cell = cells_[CellIndex(x, y, z)];
        if (cell.IsAlive()) continue;
        cell = obj;
        return transform().TransformPoint(CellLocal(x, y, z));
      }
    }
  }
  return transform().TransformPoint(CENTER);
}

bool StackManager::removeFromList(engine::Object* obj) {
  auto found = std::find(cells_.begin(), cells_.end(), engine::Handle<engine::Object>(obj));
  if (found == cells_.end()) return false;
  *found = nullptr;
  return true;
}

void StackManager::Regrid(Vector3Int size) {
  Vector3Int next{Dimension(size.x), Dimension(size.y), Dimension(size.z)};
  // The old cells and size are set aside because CellIndex works from gridSize_, which changes
  // below.
  std::vector<engine::Handle<engine::Object>> old = std::move(cells_);
  Vector3Int oldSize = gridSize_;
  cells_.assign(static_cast<size_t>(next.x) * static_cast<size_t>(next.y) * static_cast<size_t>(next.z), {});
  gridSize_ = next;
  // Only cells inside both grids are carried over. Objects outside the new bounds lose their cell
  // without OnRemoved being raised.
  for (int y = 0; y < std::min(oldSize.y, next.y); ++y) {
    for (int z = 0; z < std::min(oldSize.z, next.z); ++z) {
      for (int x = 0; x < std::min(oldSize.x, next.x); ++x) {
        // The old index is written out with the old size, as CellIndex already uses the new one.
        // When x grows from 2 to 3, the object at x 0, z 1 of the bottom layer moves from index 2
        // to 3.
        size_t from = static_cast<size_t>(x) +
                      static_cast<size_t>(oldSize.x) *
                          (static_cast<size_t>(z) + static_cast<size_t>(oldSize.z) * static_cast<size_t>(y));
        cells_[CellIndex(x, y, z)] = old[from];
      }
    }
  }
}

// --- Set-up --------------------------------------------------------------------------------

void StackManager::OnStart() { Initialize(); }

void StackManager::Initialize() {
  EnsureGrid();
  // Makes repeated calls harmless: neither a finished set-up nor a wait in progress is started
  // again.
  if (_isInitialized || waitingForPlayer_) return;
  player = Player::GetTransform(world());
  if (player.Get() == nullptr) {
    waitingForPlayer_ = true;
    static_cast<void>(WaitForPlayer());
    return;
  }
  FinalizeInitialization();
}

engine::Task StackManager::WaitForPlayer() {
  // Looks for the player once per frame; until one is found the stack still accepts objects, but
  // no default carry is set.
  while (player.Get() == nullptr) {
    co_await engine::NextFrame();
    player = Player::GetTransform(world());
  }
  waitingForPlayer_ = false;
  FinalizeInitialization();
}

void StackManager::FinalizeInitialization() {
  // A carry already set, in content or by an exchange during the wait, is kept in preference to
  // the player's.
  if (carryInstance.IsEmpty() || carryInstance.Get() == nullptr) {
    if (engine::Transform* found = player.Get()) carryInstance = found->object().GetComponent<Carry>();
  }
  _isInitialized = true;
}

// --- Filling and emptying ------------------------------------------------------------------

void StackManager::AddToStack(engine::Object* obj) {
  if (obj == nullptr) return;
  EnsureGrid();
  // The stack takes over whatever it is given: with no connector to hold the object, or while
  // inactive, it destroys it instead of leaving it loose in the scene.
  if (connect.Get() == nullptr || !object().activeInHierarchy()) {
    world().Destroy(*obj);
    return;
  }
  // Decided once and handed on to Land, because the stack may have gained or lost objects by the
  // time the jump ends.
  bool haveSpace = Count() < static_cast<int>(cells_.size());
  engine::Vec3 end;
  if (haveSpace) {
    for (const auto& component : obj->components()) {
      if (auto* stackable = dynamic_cast<IStackable*>(component.get())) stackable->SetStack(this);
    }
    // The cell has to be claimed before OnAdded, since listeners such as StackEvents read Count
    // and expect the new object in it.
    end = addToListAndGetPoint(obj);
    OnAdded.Raise();
    if (Count() == MaxCapacity()) OnFull.Raise();
  } else {
    // An object without room still flies to the centre, and Land destroys it there.
    end = transform().TransformPoint(CENTER);
  }
  // The callback holds handles instead of pointers because the object or the stack may be
  // destroyed during the jump.
  engine::Handle<engine::Object> held(obj);
  engine::Transform& moved = obj->transform();
  if (UseTween) {
    TweenOverloads::DORotate(moved, transform().eulerAngles(), AddJump);
    engine::Handle<StackManager> self(this);
    TweenOverloads::DOJump(moved, end, AddJump).OnComplete([self, held, haveSpace] {
      if (StackManager* stack = self.Get()) {
        stack->Land(held, haveSpace);
      } else if (!haveSpace) {
        // With the stack gone nobody else would clear away the surplus object. One that had a cell
        // is left as it is.
        if (engine::Object* left = held.Get()) left->world().Destroy(*left);
      }
    });
  } else {
    moved.SetPositionAndRotation(end, transform().rotation());
    Land(held, haveSpace);
  }
}

void StackManager::Land(engine::Handle<engine::Object> held, bool hadRoom) {
  engine::Object* obj = held.Get();
  if (obj == nullptr || obj->IsDestroying()) return;
  if (!hadRoom) {
    world().Destroy(*obj);
    return;
  }
  // Taken out (collected, carried away) during its jump: it is not ours to hold any more.
  if (!InCell(obj)) return;
  if (ConnectController* holder = connect.Get()) holder->Connect(obj);
}

void StackManager::Remove(engine::Object* obj) {
  if (obj == nullptr) return;
  EnsureGrid();
  // The signals are raised only for an object that held a cell, and after it is freed, so
  // listeners see the reduced count. Disconnecting and OnRemoveStart follow in either case. The
  // object itself stays alive; its next owner is up to the caller.
  if (removeFromList(obj)) {
    OnRemoved.Raise();
    if (Count() == 0) OnEmpty.Raise();
  }
  if (ConnectController* holder = connect.Get()) holder->Disconnect(obj);
  OnRemoveStart.Invoke(&obj->transform());
}

void StackManager::RemoveAll() {
  EnsureGrid();
  for (int x = 0; x < gridSize_.x; ++x) {
    for (int y = 0; y < gridSize_.y; ++y) {
      for (int z = 0; z < gridSize_.z; ++z) {
        // The cell is read afresh at each step, because Remove raises signals and their listeners
        // may change the stack.
        if (engine::Object* obj = cells_[CellIndex(x, y, z)].Get()) Remove(obj);
      }
    }
  }
}

void StackManager::RemoveLast() {
  if (engine::Object* last = GetLast()) Remove(last);
}

std::vector<engine::Object*> StackManager::Objects() const {
  const_cast<StackManager*>(this)->EnsureGrid();
  std::vector<engine::Object*> found;
  for (const auto& cell : cells_) {
    if (engine::Object* obj = cell.Get()) found.push_back(obj);
  }
  return found;
}

// Last means highest in cell order, not most recently added: an object that has just filled a gap
// in the bottom layer is not returned while anything sits above it.
engine::Object* StackManager::GetLast() const {
  const_cast<StackManager*>(this)->EnsureGrid();
  for (auto it = cells_.rbegin(); it != cells_.rend(); ++it) {
    if (engine::Object* obj = it->Get()) return obj;
  }
  return nullptr;
}

std::vector<engine::Object*> StackManager::GetLast(int count) const {
  std::vector<engine::Object*> all = Objects();
  // A negative count gives an empty list and one beyond the content gives everything. The result
  // stays in cell order: two out of A, B, C are B, C.
  size_t wanted = std::min(static_cast<size_t>(std::max(count, 0)), all.size());
  return {all.end() - static_cast<std::ptrdiff_t>(wanted), all.end()};
}

engine::Task StackManager::RemoveToPoint(std::function<void(engine::Transform*)> callback) {
  engine::Handle<engine::Object> held(GetLast());
  if (held.Get() == nullptr) co_return;
  // The object may still be jumping into its cell. Waiting for a running tween first avoids
  // starting the outward jump on top of it.
  std::vector<engine::TweenHandle> running =
      world().GetSystem<engine::Tweens>().Of(engine::Handle<engine::Thing>(&held.Get()->transform()));
  // Ends whether the tween completes or is killed.
  if (!running.empty()) co_await running.front();
  engine::Object* obj = held.Get();
  // During the wait the object may have been destroyed or taken by someone else, so its place in
  // the stack is checked again before removal.
  if (obj == nullptr || obj->IsDestroying() || !InCell(obj)) co_return;
  Remove(obj);
  engine::Transform* point = targetPoint.Get();
  // Without a target point the object jumps on the spot, and the callback still follows.
  engine::Vec3 end = point != nullptr ? point->position() : obj->transform().position();
  engine::Handle<engine::Transform> flown(&obj->transform());
  // The callback is copied into the lambda because this coroutine has finished by the time the
  // jump ends.
  TweenOverloads::DOJump(obj->transform(), end, RemoveTween).OnComplete([flown, callback] {
    if (engine::Transform* landed = flown.Get(); landed != nullptr && callback) callback(landed);
  });
}

void StackManager::RemoveAndDestroy() {
  engine::Object* obj = GetLast();
  if (obj == nullptr) return;
  // The cell is free from here on, so a new object can take it while this one is still moving to
  // its end; the handle covers its destruction in between.
  Remove(obj);
  engine::Transform* point = targetPoint.Get();
  engine::Vec3 end = point != nullptr ? point->position() : obj->transform().position();
  engine::Handle<engine::Object> held(obj);
  engine::Tween::Move(obj->transform(), end, RemoveTween.duration).Eased(RemoveTween.ease).OnComplete([held] {
    if (engine::Object* gone = held.Get()) gone->world().Destroy(*gone);
  });
}

// --- Carry exchange ------------------------------------------------------------------------

Carry* StackManager::CarryOf(engine::Transform* target) {
  return target != nullptr ? target->object().GetComponent<Carry>() : nullptr;
}

void StackManager::SetCarryObject(engine::Transform* target) { carryInstance = CarryOf(target); }

void StackManager::SetCarryObject(Carry* carry) { carryInstance = carry; }

void StackManager::GiveToCarry(engine::Transform* target) {
  // A target without a Carry, or a null target, clears the carry, and Give then does nothing.
  carryInstance = CarryOf(target);
  Give();
}

void StackManager::Give() {
  Carry* carry = carryInstance.Get();
  if (carry == nullptr || Count() == 0) return;
  engine::Object* obj = GetLast();
  // The carry is asked before the removal, because an object it refused afterwards would be out of
  // the stack with no holder.
  if (obj == nullptr || !carry->CanGet(obj)) return;
  // Frees the cell and disconnects the object before the carry takes it, so the two never hold it
  // together.
  Remove(obj);
  OnGiveObjectAction.Invoke(&obj->transform());
  carry->Add(obj, &RemoveTween, false);
  // Comes after the removal so that the free space passed on includes the cell just vacated.
  SetCollectingParameters();
}

void StackManager::AddFromCarry(engine::Transform* target) {
  SetCarryObject(target);
  GetByTag();
}

Carry* StackManager::CarryThatCanGive() {
  Carry* carry = carryInstance.Get();
  // A transfer needs a carry with something in it, room in this stack, and the carry's own
  // consent.
  if (carry == nullptr || carry->isEmpty() || isFull() || !carry->CanGive()) return nullptr;
  return carry;
}

void StackManager::TakeFromCarry(engine::Object* obj) {
  // The carry may hand over nothing, for instance when no object matches the filter.
  if (obj == nullptr) return;
  AddToStack(obj);
  SetCollectingParameters();
  OnGetObjectAction.Invoke(&obj->transform());
}

// With a filter the carry is asked for an object with a wanted tag. Get differs in that it
// compares the carry's current CarryingTag and then takes whatever Remove returns.
void StackManager::GetByTag() {
  if (Carry* carry = CarryThatCanGive())
    TakeFromCarry(Filter ? carry->RemoveByTag(FilterTags) : carry->Remove());
}

void StackManager::Get() {
  Carry* carry = CarryThatCanGive();
  if (carry == nullptr) return;
  if (Filter) {
    bool wanted = std::any_of(FilterTags.begin(), FilterTags.end(), [&](const std::shared_ptr<Tag>& tag) {
      // Empty entries in the filter, or a carry without a current tag, count as no match.
      return tag && carry->CarryingTag && *tag == *carry->CarryingTag;
    });
    if (!wanted) return;
  }
  TakeFromCarry(carry->Remove());
}

void StackManager::SetCollectingParameters() {
  if (IsMoneyStack) return;
  // Passes one less than the free cells: with a capacity of 10 and 4 objects it is 5. A full stack
  // would give -1, which the clamp turns into 0.
  if (Carry* carry = carryInstance.Get())
    carry->SetCollectingParameters(Area, IsBin, HelperActive, std::max(MaxCapacity() - Count() - 1, 0));
}

void StackManager::SmartGetter(engine::Transform* target) {
  carryInstance = CarryOf(target);
  Carry* carry = carryInstance.Get();
  // The direction is chosen on the first call and kept while the lock is set. Otherwise a single
  // transfer could change the counts enough to reverse the next one.
  if (!SmartGetterIsLocked) {
    SmartGetterIsLocked = true;
    // Taking from the carry wins when both directions are possible. If neither is, the previous
    // state stays in force and is locked all the same.
    if (HaveSpace() && carry != nullptr && carry->CanGive()) {
      SmartGetterState = Get_Give::Get;
    } else if (Count() > 0 && carry != nullptr && carry->HaveSpace()) {
      SmartGetterState = Get_Give::Give;
    }
  }
  if (SmartGetterState == Get_Give::Give) {
    GiveToCarry(target);
  } else {
    SetCarryObject(target);
    GetByTag();
  }
}

// --- Resizing ------------------------------------------------------------------------------

void StackManager::ExpandStack(Vector3Int expansion) {
  Initialize();
  Vector3Int grown{Size.x + expansion.x, Size.y + expansion.y, Size.z + expansion.z};
  // Cells and Size are both changed before OnExpand, so that listeners find Count and MaxCapacity
  // in agreement.
  Regrid(grown);
  Size = grown;
  OnExpand.Raise();
}

void StackManager::SetStackSize(Vector3Int newSize) {
  // The grid has to exist before it is resized; a first EnsureGrid later on would replace the
  // resized cells with empty ones.
  EnsureGrid();
  Regrid(newSize);
  Size = newSize;
  OnExpand.Raise();
}

// The value is added to the current size, so 2 turns a width of 3 into 5. OnExpand is raised
// before the axis's own event.
void StackManager::UpgradeX(int value) {
  ExpandStack({value, 0, 0});
  OnUpgradeX.Invoke();
}

void StackManager::UpgradeY(int value) {
  ExpandStack({0, value, 0});
  OnUpgradeY.Invoke();
}

void StackManager::UpgradeZ(int value) {
  ExpandStack({0, 0, value});
  OnUpgradeZ.Invoke();
}

// The casts choose the overload that takes a Transform; the bare name of an overloaded method
// would be ambiguous here.
void StackManager::Describe(engine::Schema<StackManager>& stack) {
  using Target = engine::Transform*;
  stack.Base<engine::Component>()
      .Field("DrawGrid", &StackManager::DrawGrid)
      .Field("Size", &StackManager::Size)
      .Field("Offset", &StackManager::Offset)
      .Field("connect", &StackManager::connect)
      .Field("OnRemoveStart", &StackManager::OnRemoveStart)
      .Field("IsMoneyStack", &StackManager::IsMoneyStack)
      .Field("Area", &StackManager::Area)
      .Field("IsBin", &StackManager::IsBin)
      .Field("HelperActive", &StackManager::HelperActive)
      .Field("UseTween", &StackManager::UseTween)
      .Field("AddJump", &StackManager::AddJump)
      .Field("Filter", &StackManager::Filter)
      .Field("FilterTags", &StackManager::FilterTags)
      .Field("OnGetObjectAction", &StackManager::OnGetObjectAction)
      .Field("carryInstance", &StackManager::carryInstance)
      .Field("RemoveTween", &StackManager::RemoveTween)
      .Field("OnGiveObjectAction", &StackManager::OnGiveObjectAction)
      .Field("targetPoint", &StackManager::targetPoint)
      .Field("OnUpgradeX", &StackManager::OnUpgradeX)
      .Field("OnUpgradeY", &StackManager::OnUpgradeY)
      .Field("OnUpgradeZ", &StackManager::OnUpgradeZ)
      .Operation("Count", &StackManager::Count)
      .Operation("MaxCapacity", &StackManager::MaxCapacity)
      .Operation("HaveSpace", &StackManager::HaveSpace)
      .Operation("isFull", &StackManager::isFull)
      .Operation("CanGive", &StackManager::CanGive)
      .Operation("CanGet", &StackManager::CanGet)
      .Operation("AddToStack", &StackManager::AddToStack)
      .Operation("Remove", &StackManager::Remove)
      .Operation("RemoveAll", &StackManager::RemoveAll)
      .Operation("RemoveLast", &StackManager::RemoveLast)
      .Operation("RemoveAndDestroy", &StackManager::RemoveAndDestroy)
      .Operation("GiveToCarry", static_cast<void (StackManager::*)(Target)>(&StackManager::GiveToCarry))
      .Operation("AddFromCarry", &StackManager::AddFromCarry)
      .Operation("SmartGetter", &StackManager::SmartGetter)
      .Operation("ExitFromSmartGetter", &StackManager::ExitFromSmartGetter)
      .Operation("SetCarryObject", static_cast<void (StackManager::*)(Target)>(&StackManager::SetCarryObject))
      .Operation("SetCollectingParameters", &StackManager::SetCollectingParameters)
      .Operation("UpgradeX", &StackManager::UpgradeX)
      .Operation("UpgradeY", &StackManager::UpgradeY)
      .Operation("UpgradeZ", &StackManager::UpgradeZ)
      .Operation("Initialize", &StackManager::Initialize);
}

}  // namespace game
