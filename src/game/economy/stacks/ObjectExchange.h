#pragma once

#include "engine/core/Signal.h"

namespace engine {
class Transform;
}

namespace game {

class StackManager;

/// What a worker sees of something that hands objects to a carry: a stack or a dispenser.
class IObjectGiver {
 public:
  virtual ~IObjectGiver() = default;
  virtual void GiveToCarry(engine::Transform* target) = 0;
  virtual bool CanGive() const = 0;
  virtual engine::Signal<>& OnCanGive() = 0;
  virtual engine::Signal<>& OnCantGive() = 0;
  virtual engine::Signal<>& OnGive() = 0;
};

/// What a worker sees of something that takes objects from a carry: a stack or a getter.
class IObjectGetter {
 public:
  virtual ~IObjectGetter() = default;
  virtual void AddFromCarry(engine::Transform* target) = 0;
  virtual bool CanGet() const = 0;
  virtual engine::Signal<>& OnCanGet() = 0;
  virtual engine::Signal<>& OnCantGet() = 0;
  virtual engine::Signal<>& OnAdd() = 0;
};

/// A component on a stackable object that wants to know the stack that took it in.
class IStackable {
 public:
  virtual ~IStackable() = default;
  virtual void SetStack(StackManager* stack) = 0;
};

}  // namespace game
