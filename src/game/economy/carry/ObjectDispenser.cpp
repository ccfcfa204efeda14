/*
 * Passes objects made by a Spawner to a target carry, keeping a refused one for later. GiveToCarry
 * sets the target and calls Activate, which either offers the kept object or runs the spawner; the
 * spawner's AfterSpawn then leads back into Give. The shared spawnedObj handle decides between
 * these two paths.
 */
#include "game/economy/carry/ObjectDispenser.h"

#include "game/economy/carry/Carry.h"
#include "game/kit/actions/Spawner.h"

namespace game {

void ObjectDispenser::OnStart() {
  spawner = object().GetComponent<Spawner>();
  if (Spawner* own = spawner.Get()) {
    own->AfterSpawn.AddOwned(engine::Handle<engine::Thing>(this),
                             [this](engine::Object* made) { Give(made); });
  }
}

void ObjectDispenser::SetTarget(engine::Transform* target) {
  // A null transform, or one without a carry, clears the target, and Give then keeps the object
  // pending.
  Target = target != nullptr ? target->object().GetComponent<Carry>() : nullptr;
}

void ObjectDispenser::GiveToCarry(engine::Transform* target) {
  SetTarget(target);
  Activate();
}

void ObjectDispenser::Activate() {
  // The pending object goes first and the spawner is not run: after one refused request, the
  // second offers the same object instead of making another.
  if (engine::Object* pending = spawnedObj.Get()) {
    Give(pending);
    return;
  }
  if (Spawner* own = spawner.Get()) own->Activate();
}

void ObjectDispenser::Give(engine::Object* spawnedObject) {
  if (spawnedObject == nullptr) return;
  Carry* target = Target.Get();
  if (target == nullptr || !target->CanGet(spawnedObject, false)) {
    spawnedObj = spawnedObject;
    return;
  }
  target->SetCollectingParameters(area, false, false, 1);
  // A refused object stays pending: forgetting it would leave one orphan per request.
  if (!target->Add(spawnedObject, &JumpTween, GiveWithReplace)) {
    spawnedObj = spawnedObject;
    return;
  }
  // Cleared before the signal, so a listener that asks for another object gets a new spawn and not
  // the one just handed over.
  spawnedObj = nullptr;
  onGive_.Raise();
}

void ObjectDispenser::Describe(engine::Schema<ObjectDispenser>& dispenser) {
  using Point = engine::Transform*;
  dispenser.Base<engine::Component>()
      .Field("Target", &ObjectDispenser::Target)
      .Field("JumpTween", &ObjectDispenser::JumpTween)
      .Field("area", &ObjectDispenser::area)
      .Field("GiveWithReplace", &ObjectDispenser::GiveWithReplace)
      .Operation("GiveToCarry", &ObjectDispenser::GiveToCarry)
      .Operation("CanGive", &ObjectDispenser::CanGive)
      .Operation("Activate", &ObjectDispenser::Activate)
      .Operation("Give", &ObjectDispenser::Give)
      .Operation("SetTarget", static_cast<void (ObjectDispenser::*)(Point)>(&ObjectDispenser::SetTarget));
}

}  // namespace game
