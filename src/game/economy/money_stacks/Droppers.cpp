#include "game/economy/money_stacks/Droppers.h"

#include "engine/async/Tween.h"
#include "engine/core/Random.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/scene/World.h"
#include "game/economy/money_stacks/MoneyStackable.h"
#include "game/economy/money_stacks/RandomOrientation.h"
#include "game/kit/helpers/TweenOverloads.h"

namespace game {
namespace {

/// A random point of the square of half-width `radius` around `from`, at its height.
engine::Vec3 Around(engine::World& world, engine::Vec3 from, float radius) {
  float dx = world.random.Range(-radius, radius);
  float dz = world.random.Range(-radius, radius);
  return {from.x + dx, from.y, from.z + dz};
}

/// Where a throw from `from` towards `to` comes down so that a walk from the thrower reaches
/// it: a throw over a wall, into a room's furniture or off the floor stops where a straight
/// walk along the floor towards it meets the floor's edge.
engine::Vec3 WithinWalk(engine::World& world, engine::Vec3 from, engine::Vec3 to) {
  auto* navigation = world.FindSystem<engine::NavigationSystem>();
  if (navigation == nullptr || navigation->mesh().Empty()) return to;
  engine::NavRaycastHit edge = navigation->mesh().Raycast(from, to);
  return edge.hit ? engine::Vec3(edge.point.x, to.y, edge.point.z) : to;
}

/// Throws `target` to `to` and calls `landed` with it when it lands.
void Throw(engine::Object& target, engine::Vec3 to, const TweenJumpValues& jump,
           const std::function<void(engine::Object*)>& landed) {
  engine::TweenHandle flight = TweenOverloads::DOJump(target.transform(), to, jump);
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
  Throw(*target, Around(world(), transform().position(), DropRadius), Jump, onLanded);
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
  engine::Vec3 from = transform().position();
  Throw(*target, WithinWalk(world(), from, Around(world(), from, DropRadius)), Jump, onLanded);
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
