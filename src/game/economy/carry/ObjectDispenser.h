#pragma once

#include <string>

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "game/economy/stacks/ObjectExchange.h"
#include "game/kit/helpers/TweenValues.h"

namespace game {

class Carry;
class Spawner;

/// Hands one freshly spawned object to a carry per request (a towel shelf, a ticket printer).
/// An object the carry cannot take yet stays where it was made and is offered again at the
/// next request, so a dispenser holds at most one.
class ObjectDispenser : public engine::Component, public IObjectGiver {
 public:
  engine::Handle<Spawner> spawner;
  engine::Handle<Carry> Target;
  TweenJumpValues JumpTween;
  std::string area = "Dispenser";
  engine::Handle<engine::Object> spawnedObj;
  bool GiveWithReplace = false;

  void GiveToCarry(engine::Transform* target) override;
  bool CanGive() const override { return true; }
  void Activate();
  void Give(engine::Object* spawnedObject);
  void SetTarget(Carry* target) { Target = target; }
  void SetTarget(engine::Transform* target);

  engine::Signal<>& OnCanGive() override { return onCanGive_; }
  engine::Signal<>& OnCantGive() override { return onCantGive_; }
  engine::Signal<>& OnGive() override { return onGive_; }

  void OnStart() override;

  static void Describe(engine::Schema<ObjectDispenser>& dispenser);

 private:
  engine::Signal<> onCanGive_;
  engine::Signal<> onCantGive_;
  engine::Signal<> onGive_;
};

}  // namespace game
