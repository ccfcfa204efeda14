#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Handle.h"
#include "engine/core/Maths.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"
#include "game/economy/stacks/ObjectExchange.h"
#include "game/kit/helpers/TweenValues.h"
#include "game/kit/tags/Tag.h"

namespace game {

class Carry;
class ConnectController;

/// Three whole numbers: a grid size, or a change of one.
struct Vector3Int {
  int x = 1;
  int y = 1;
  int z = 1;

  friend bool operator==(const Vector3Int&, const Vector3Int&) = default;
  static void Describe(engine::Schema<Vector3Int>& size) {
    size.Field("x", &Vector3Int::x).Field("y", &Vector3Int::y).Field("z", &Vector3Int::z);
  }
};

/// The direction the smart getter chose for a visit.
enum class Get_Give { Get = 0, Give = 1 };

/// A grid of cells on the floor in which items lie: towels at a laundry, tickets at a
/// reception, banknotes in a money stack. Items jump into the next free cell (x first, then
/// row by row along z, then layer by layer upward) and leave from the last occupied one. A
/// stack trades items with carries and is the common giver and getter of the workers.
///
/// The grid, its centre and the connect controller are made once, on first use or at the
/// start step, so that items added by a saver at creation keep their cells; only the look-up
/// of the player waits for the player to exist.
class StackManager : public engine::Component, public IObjectGiver, public IObjectGetter {
 public:
  bool DrawGrid = true;
  Vector3Int Size;
  engine::Vec3 Offset{0, 0, 0};
  engine::Handle<ConnectController> connect;
  engine::EventList<engine::Transform*> OnRemoveStart;
  bool IsMoneyStack = false;
  std::string Area;
  bool IsBin = false;
  bool HelperActive = false;
  engine::Signal<> OnAdded;
  engine::Signal<> OnRemoved;
  engine::Signal<> OnFull;
  engine::Signal<> OnEmpty;
  engine::Signal<> OnExpand;
  engine::Handle<engine::Transform> player;
  engine::Vec3 CENTER{0, 0, 0};
  bool _isInitialized = false;
  bool UseTween = true;
  TweenJumpValues AddJump;
  bool Filter = false;
  std::vector<std::shared_ptr<Tag>> FilterTags;
  engine::EventList<engine::Transform*> OnGetObjectAction;
  engine::Handle<Carry> carryInstance;
  TweenJumpValues RemoveTween;
  engine::EventList<engine::Transform*> OnGiveObjectAction;
  engine::Handle<engine::Transform> targetPoint;
  engine::EventList<> OnUpgradeX;
  engine::EventList<> OnUpgradeY;
  engine::EventList<> OnUpgradeZ;
  bool SmartGetterIsLocked = false;
  Get_Give SmartGetterState = Get_Give::Get;

  // Counting.
  int Count() const;
  int MaxCapacity() const;
  bool HaveSpace() const { return Count() < MaxCapacity(); }
  bool isFull() const { return Count() == MaxCapacity(); }
  bool CanGive() const override { return Count() > 0; }
  bool CanGet() const override { return Count() < MaxCapacity(); }

  // Filling and emptying.
  virtual void AddToStack(engine::Object* obj);
  virtual void Remove(engine::Object* obj);
  virtual void RemoveAll();
  void RemoveLast();
  engine::Object* GetLast() const;
  std::vector<engine::Object*> GetLast(int count) const;
  std::vector<engine::Object*> Objects() const;
  /// The object in cell (x, y, z), or nothing.
  engine::Object* ObjectAt(int x, int y, int z) const;
  /// Flies the last object to `targetPoint`; done once it is on its way, and `callback` gets
  /// it when it lands. Finishes without a call when there is nothing (left) to fly.
  engine::Task RemoveToPoint(std::function<void(engine::Transform*)> callback);
  void RemoveAndDestroy();

  // Carry exchange.
  void GiveToCarry(engine::Transform* target) override;
  void AddFromCarry(engine::Transform* target) override;
  void SmartGetter(engine::Transform* target);
  void ExitFromSmartGetter() { SmartGetterIsLocked = false; }
  void SetCarryObject(engine::Transform* target);
  void SetCarryObject(Carry* carry);
  void SetCollectingParameters();

  // Resizing.
  void ExpandStack(Vector3Int expansion);
  void SetStackSize(Vector3Int newSize);
  void UpgradeX(int value);
  void UpgradeY(int value);
  void UpgradeZ(int value);

  // Set-up.
  void Initialize();
  /// The world position of cell number `index`.
  engine::Vec3 CalculateNextPos(int index) const;

  engine::Signal<>& OnCanGive() override { return OnAdded; }
  engine::Signal<>& OnCantGive() override { return OnEmpty; }
  engine::Signal<>& OnGive() override { return OnRemoved; }
  engine::Signal<>& OnCanGet() override { return OnRemoved; }
  engine::Signal<>& OnCantGet() override { return OnFull; }
  engine::Signal<>& OnAdd() override { return OnAdded; }

  void OnStart() override;

  static void Describe(engine::Schema<StackManager>& stack);

 protected:
  void GetByTag();
  void Get();
  void Give();
  /// Builds the grid, `CENTER` and the connect controller the first time it is asked.
  void EnsureGrid();
  bool InCell(engine::Object* obj) const;

 private:
  size_t CellIndex(int x, int y, int z) const;
  engine::Vec3 CellLocal(int x, int y, int z) const;
  /// Puts `obj` in the first free cell; returns that cell's world position.
  engine::Vec3 addToListAndGetPoint(engine::Object* obj);
  bool removeFromList(engine::Object* obj);
  /// The grid of `size` holding the old cells that fit in it.
  void Regrid(Vector3Int size);
  /// End of an object's stacking jump.
  void Land(engine::Handle<engine::Object> obj, bool hadRoom);
  void FinalizeInitialization();
  engine::Task WaitForPlayer();
  static Carry* CarryOf(engine::Transform* target);
  /// The partner carry when the stack may take from it now: it holds something and there is room.
  Carry* CarryThatCanGive();
  void TakeFromCarry(engine::Object* obj);

  std::vector<engine::Handle<engine::Object>> cells_;
  Vector3Int gridSize_{0, 0, 0};
  bool gridBuilt_ = false;
  bool waitingForPlayer_ = false;
};

}  // namespace game
