/*
 * Fills a stack by way of the Spawner on the same object. An add only asks that spawner to
 * produce; the new object comes back through the AfterSpawn subscription made in Init, which hands
 * it to AddToStack. Adds fetch the spawner through LinkedSpawner, so the link is made on demand
 * even if OnStart has not run yet.
 */
#include "game/economy/stacks/SpawnAndStack.h"

#include <cstdlib>

#include "engine/core/Numbers.h"
#include "game/kit/actions/Spawner.h"

namespace game {

void SpawnAndStack::OnStart() {
  Initialize();
  Init();
}

void SpawnAndStack::Init() {
  // The earlier subscription has to go first, or a repeated Init would put each spawned object
  // into the stack twice.
  if (Spawner* old = subscribed_.Get()) old->AfterSpawn.Remove(spawned_);
  spawner = object().GetComponent<Spawner>();
  subscribed_ = spawner;
  if (Spawner* own = spawner.Get()) {
    spawned_ = own->AfterSpawn.AddOwned(engine::Handle<engine::Thing>(this),
                                        [this](engine::Object* made) { AddToStack(made); });
  }
}

Spawner* SpawnAndStack::LinkedSpawner() {
  // Also relinks when the spawner handle no longer matches the one subscribed to; Init then looks
  // up the spawner on this object again.
  if (spawner.Get() == nullptr || !(subscribed_ == spawner)) Init();
  return spawner.Get();
}

void SpawnAndStack::Add() { Add(engine::SaturatingCast<int>(SpawnAmount)); }

void SpawnAndStack::Add(int count) {
  Spawner* own = LinkedSpawner();
  if (own == nullptr) return;
  for (int i = 0; i < count; ++i) {
    // Tested on each round because a spawned object may take the last cell. With two cells free
    // and objects arriving during Activate, Add(5) stops after two.
    if (isFull()) break;
    own->Activate();
  }
}

void SpawnAndStack::AddFromPoint(engine::Transform* point) {
  AddFromPoint(point, engine::SaturatingCast<int>(SpawnAmount));
}

void SpawnAndStack::AddFromPoint(engine::Transform* point, int value) {
  Spawner* own = LinkedSpawner();
  if (own == nullptr) return;
  // Nothing here looks at the free space; AddToStack sends what does not fit to the centre and
  // destroys it on landing.
  for (int i = 0; i < value; ++i) own->SpawnFromPoint(point);
}

void SpawnAndStack::AddWithoutLimit(int count) {
  Spawner* own = LinkedSpawner();
  if (own == nullptr) return;
  for (int i = 0; i < count; ++i) own->Activate();
}

void SpawnAndStack::AddSpawnAmount(int count) {
  // Summed in 64 bits so that a large amount cannot wrap before it is narrowed. The sign of the
  // count is dropped: -3 raises an amount of 2 to 5.
  SpawnAmount = engine::SaturatingCast<uint32_t>(static_cast<int64_t>(SpawnAmount) + std::llabs(count));
}

void SpawnAndStack::SetSpawnAmount(int count) {
  SpawnAmount = engine::SaturatingCast<uint32_t>(std::llabs(count));
}

int SpawnAndStack::GetSpawnAmount() const { return engine::SaturatingCast<int>(SpawnAmount); }

void SpawnAndStack::Describe(engine::Schema<SpawnAndStack>& stack) {
  using Point = engine::Transform*;
  stack.Base<StackManager>()
      .Field("SpawnAmount", &SpawnAndStack::SpawnAmount)
      .Field("spawner", &SpawnAndStack::spawner)
      .Operation("Add", static_cast<void (SpawnAndStack::*)()>(&SpawnAndStack::Add))
      .Operation("Add", static_cast<void (SpawnAndStack::*)(int)>(&SpawnAndStack::Add))
      .Operation("AddFromPoint", static_cast<void (SpawnAndStack::*)(Point)>(&SpawnAndStack::AddFromPoint))
      .Operation("AddWithoutLimit", &SpawnAndStack::AddWithoutLimit)
      .Operation("AddSpawnAmount", &SpawnAndStack::AddSpawnAmount)
      .Operation("SetSpawnAmount", &SpawnAndStack::SetSpawnAmount)
      .Operation("GetSpawnAmount", &SpawnAndStack::GetSpawnAmount)
      .Operation("SetHelperActive", &SpawnAndStack::SetHelperActive)
      .Operation("Init", &SpawnAndStack::Init);
}

}  // namespace game
