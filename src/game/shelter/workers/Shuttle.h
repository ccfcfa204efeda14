#pragma once

#include <functional>

#include "engine/async/Task.h"
#include "engine/scene/Component.h"
#include "engine/scene/InterfaceHandle.h"
#include "game/economy/stacks/ObjectExchange.h"

namespace engine {
class Animator;
}

namespace game {

class BotNavigation;
class Carry;

/// What the shuttles have in common: their body (carry, walking layer, dock, animator), the
/// flag that blocks planning while they are under way, and filling up at a place until the
/// carry is full. Each kind plans in its own `GoToNextPoint`.
class Shuttle : public engine::Component {
 public:
  engine::Handle<engine::Transform> DockPoint;
  engine::Handle<Carry> carry;
  bool isCollecting = false;
  engine::Handle<BotNavigation> navigation;

  bool isBusy() const { return _isBusy; }
  /// The first animator in the shuttle's children, looked up on first use.
  engine::Animator* Animator();

  virtual void GoToNextPoint() = 0;

  static void Describe(engine::Schema<Shuttle>& shuttle);

 protected:
  /// Takes the carry and the walking layer, and makes the dock when none is authored.
  void TakeBody();
  /// Hears every item added to the carry and every item taken from it.
  void ListenToCarry(std::function<void()> added, std::function<void()> taken);
  /// The start of every plan: the body faces forward again; then, unless the shuttle is busy
  /// (or has no body), the last walk's arrival reactions are dropped and the walking layer is
  /// returned to plan with.
  BotNavigation* BeginPlan();
  /// Sets out to fill up at `place`; `full` runs once the carry is full there.
  void CollectAt(BotNavigation& walker, engine::Transform* place, std::function<void()> full);
  /// Walks to the dock, free for any planning on the way, and idles there.
  void IdleAtDock(BotNavigation& walker);

  engine::Handle<engine::Animator> _animator;
  bool _isBusy = false;
  engine::Task _capacityWatch;
};

/// A shuttle that fills up from a source handing out objects and gives them away somewhere
/// else: it leaves the source once full or once the source runs dry, and plans again as soon
/// as the source can give again.
class GivingShuttle : public Shuttle {
 public:
  engine::InterfaceHandle<IObjectGiver> ItemsGetLogic;
  bool isGiving = false;

  /// Plans afresh: the source can give again, or where it gives became full.
  void StopGiving();

  static void Describe(engine::Schema<GivingShuttle>& shuttle);

 protected:
  IObjectGiver* Source() const;
  /// After each item added: full, or nothing more to take, ends the filling.
  void GetItems();

  engine::InterfaceHandle<IObjectGiver> _itemsGetLogic;
};

}  // namespace game
