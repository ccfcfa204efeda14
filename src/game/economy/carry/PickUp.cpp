/*
 * Moves a loose object into the carry of whoever picks it up, then turns its colliders into
 * triggers, destroys the listed leftovers and raises OnPickUp. The active flag gates the whole
 * path.
 */
#include "game/economy/carry/PickUp.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/World.h"
#include "game/economy/carry/Carry.h"

namespace game {

void PickUp::Pick(engine::Transform* target) {
  Carry* carry = target != nullptr ? target->object().GetComponent<Carry>() : nullptr;
  if (carry == nullptr || !active) return;
  if (auto* body = object().GetComponent<engine::Rigidbody>()) world().Destroy(*body);
  // When the carry refuses, the leftovers stay, no event fires and active remains true, so a later
  // Pick can try again.
  if (!carry->Add(&object(), nullptr, forceAdd)) return;
  carry->SetCollectingParameters("Floor", false, false, 1);
  carry->AnalyticsCarryCollect();
  std::vector<engine::Collider*> colliders;
  object().GetComponentsInChildren(colliders, true);
  for (engine::Collider* collider : colliders) collider->SetTrigger(true);
  for (const auto& gone : objectsToDelete) {
    if (engine::Object* left = gone.Get()) world().Destroy(*left);
  }
  // Cleared before the event, so a listener that calls Pick again does nothing.
  active = false;
  OnPickUp.Invoke();
}

void PickUp::Describe(engine::Schema<PickUp>& pickUp) {
  pickUp.Base<engine::Component>()
      .Field("objectsToDelete", &PickUp::objectsToDelete)
      .Field("OnPickUp", &PickUp::OnPickUp)
      .Field("active", &PickUp::active)
      .Field("forceAdd", &PickUp::forceAdd)
      .Operation("Pick", &PickUp::Pick);
}

}  // namespace game
