/*
 * Works around one StackManager whose item count alone decides whether the shelf is charged; the
 * inherited isCharged flag is not read here. Each item added to the stack raises OnCharged, and an
 * Activate that leaves the stack empty raises OnUncharged.
 */
#include "game/shelter/points/ObjectDispenserPreEventPoint.h"

#include "engine/core/Log.h"
#include "game/economy/carry/Carry.h"
#include "game/economy/stacks/StackManager.h"
#include "game/shelter/zones/EventActor.h"

namespace game {

void ObjectDispenserPreEventPoint::OnCreated() {
  if (StackManager.IsEmpty()) StackManager = object().GetComponent<game::StackManager>();
  if (StackManager.IsEmpty()) engine::Log::Error("ObjectDispenser component is missing!");
  PreEventPoint::OnCreated();
  if (game::StackManager* stack = StackManager.Get())
    stack->OnAdded.AddOwned(engine::Handle<engine::Thing>(this), [this] { OnCharged.Raise(this); });
}

bool ObjectDispenserPreEventPoint::IsCharged() const {
  game::StackManager* stack = StackManager.Get();
  return stack != nullptr && stack->Count() >= 1;
}

bool ObjectDispenserPreEventPoint::isFull() const {
  game::StackManager* stack = StackManager.Get();
  return stack != nullptr && stack->Count() == stack->MaxCapacity();
}

void ObjectDispenserPreEventPoint::Activate(EventActor* visitor) {
  game::StackManager* stack = StackManager.Get();
  if (visitor != nullptr && stack != nullptr) {
    // The hands are emptied first, so the item from the stack does not join what the hobo already
    // held.
    if (Carry* carry = visitor->object().GetComponent<Carry>()) carry->Clear();
    stack->GiveToCarry(&visitor->transform());
    if (stack->Count() == 0) OnUncharged.Raise(this);
  }
  // Runs even without a visitor or a stack, and after OnUncharged, so whoever waits for a free
  // place has heard of the empty shelf first.
  SetFree();
  OnActivated.Raise(this);
}

void ObjectDispenserPreEventPoint::Describe(engine::Schema<ObjectDispenserPreEventPoint>& point) {
  point.Base<PreEventPoint>()
      .Field("StackManager", &ObjectDispenserPreEventPoint::StackManager)
      .Operation("isFull", &ObjectDispenserPreEventPoint::isFull);
}

}  // namespace game
