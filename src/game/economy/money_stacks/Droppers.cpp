#include "game/economy/money_stacks/Droppers.h"

#include "engine/async/Tween.h"
#include "engine/core/Random.h"
#include "engine/scene/World.h"
#include "game/economy/money_stacks/MoneyStackable.h"
#include "game/economy/money_stacks/RandomOrientation.h"
#include "game/kit/helpers/TweenOverloads.h"

namespace game {
namespace {

/// Throws `target` to a random point of the square of half-width `radius` around `from`, and
/// calls `landed` with it when it lands.
void Throw(engine::World& world, engine::Object& target, engine::Vec3 from, float radius,
           const TweenJumpValues& jump, const std::function<void(engine::Object*)>& landed) {
  float dx = world.random.Range(-radius, radius);
  float dz = world.random.Range(-radius, radius);
  engine::TweenHandle flight =
      TweenOverloads::DOJump(target.transform(), {from.x + dx, from.y, from.z + dz}, jump);
  if (landed) {
    engine::Handle<engine::Object> held(target);
    flight.OnComplete([held, landed] {
      if (engine::Object* live = held.Get()) landed(live);
    });
  }
}

}  // namespace

void ObjectDroper::OnStart() {
  AfterSpawn.AddOwned(engine::Handle<engine::Thing>(this), [this](engine::Object* made) { Drop(made); });
}

void ObjectDroper::Drop(engine::Object* target) {
  if (target == nullptr) return;
  Throw(world(), *target, transform().position(), DropRadius, Jump, onLanded);
  if (auto* banknote = target->GetComponent<MoneyStackable>()) {
    banknote->source = source;
    banknote->area = area;
    banknote->sourceLevel = sourceLevel;
  }
  TweenOverloads::DORotate(target->transform(), Rotate, world().random);
  OnDrop.Invoke();
}

void ObjectDroper::Describe(engine::Schema<ObjectDroper>& droper) {
  droper.Base<OneObjectSpawner>()
      .Field("Jump", &ObjectDroper::Jump)
      .Field("Rotate", &ObjectDroper::Rotate)
      .Field("DropRadius", &ObjectDroper::DropRadius)
      .Field("OnDrop", &ObjectDroper::OnDrop)
      .Field("source", &ObjectDroper::source)
      .Field("area", &ObjectDroper::area)
      .Field("sourceLevel", &ObjectDroper::sourceLevel);
}

void RandomizedDroper::OnStart() {
  AfterSpawn.AddOwned(engine::Handle<engine::Thing>(this), [this](engine::Object* made) { Drop(made); });
}

void RandomizedDroper::Drop(engine::Object* target) {
  if (target == nullptr) return;
  Throw(world(), *target, transform().position(), DropRadius, Jump, onLanded);
  float yaw = RandomOrientationAngles(world().random).y;
  TweenOverloads::DORotate(target->transform(), engine::Vec3(0, yaw, 0), Rotate);
}

void RandomizedDroper::Describe(engine::Schema<RandomizedDroper>& droper) {
  droper.Base<MultipleSpawner>()
      .Field("Jump", &RandomizedDroper::Jump)
      .Field("Rotate", &RandomizedDroper::Rotate)
      .Field("DropRadius", &RandomizedDroper::DropRadius);
}

}  // namespace game
