#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Maths.h"

namespace engine {
class Object;
class Transform;
class World;
}  // namespace engine

namespace autoplay {

struct Pad;

/// What the autoplayer remembers between decisions: places it gave up on for a while.
struct Memory {
  /// Object paths of pads or stacks to leave alone until the given game second.
  std::map<std::string, double> avoidUntil;

  bool Avoids(const std::string& path, double now) const {
    auto it = avoidUntil.find(path);
    return it != avoidUntil.end() && now < it->second;
  }
};

/// What the autoplayer sees when it decides: the world (it only reads it), the player, the time.
struct Situation {
  engine::World& world;
  engine::Transform* player = nullptr;
  double gameSeconds = 0;
  Memory& memory;
  /// The pads as this frame found them (FindPads), when the caller looked once for all goals.
  const std::vector<Pad>* pads = nullptr;

  engine::Vec3 PlayerAt() const;
};

/// An object's path from its scene root, as content names it ("Exit Next/Pad").
std::string PathOf(const engine::Object& object);

}  // namespace autoplay
