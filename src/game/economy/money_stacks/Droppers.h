#pragma once

#include <functional>
#include <string>

#include "game/kit/actions/Spawner.h"
#include "game/kit/helpers/TweenValues.h"

namespace game {

/// A spawner that throws every object it makes to a random point of the square of half-width
/// `DropRadius` around itself, turning it on the way: banknotes that a room drops on the
/// floor. Thrown banknotes take the dropper's analytics source, area and level.
class ObjectDroper : public OneObjectSpawner {
 public:
  TweenJumpValues Jump;
  TweenRotateValues Rotate;
  float DropRadius = 1;
  engine::EventList<> OnDrop;
  std::function<void(engine::Object*)> onLanded;
  std::string source;
  std::string area;
  int sourceLevel = 0;

  void OnStart() override;
  void Drop(engine::Object* target);

  static void Describe(engine::Schema<ObjectDroper>& droper);
};

/// The same throw for a spawner of several templates; the object lands turned about the
/// vertical only. What it throws is litter for the player to walk over, so a throw that would
/// come down past a wall or off the floor lands where the floor ends on its way there.
class RandomizedDroper : public MultipleSpawner {
 public:
  TweenJumpValues Jump;
  TweenValues Rotate;
  float DropRadius = 1;
  std::function<void(engine::Object*)> onLanded;

  void OnStart() override;
  void Drop(engine::Object* target);

  static void Describe(engine::Schema<RandomizedDroper>& droper);
};

}  // namespace game
