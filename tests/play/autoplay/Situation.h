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

  /// The shelter the run began in, and the shelters seen with every pad bought, with the game
  /// second when that was first seen.
  std::string home;
  std::map<std::string, double> complete;
  /// Game seconds a complete shelter is still played before the player moves on.
  double lingerSeconds = 0;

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

/// Spares a goal the search of the whole world on every frame while it finds nothing to do:
/// after a look that found nothing it waits `seconds` of game time before the next.
class IdleLooks {
 public:
  explicit IdleLooks(double seconds = 0.5) : seconds_(seconds) {}
  /// Whether to look now.
  bool Due(const Situation& now) const { return now.gameSeconds >= next_ || now.gameSeconds < last_; }
  /// What the look found: with nothing, the next waits.
  bool Found(const Situation& now, bool found) {
    last_ = now.gameSeconds;
    next_ = found ? now.gameSeconds : now.gameSeconds + seconds_;
    return found;
  }

 private:
  double seconds_;
  double last_ = 0;
  double next_ = 0;
};

/// An object's path from its scene root, as content names it ("Exit Next/Pad").
std::string PathOf(const engine::Object& object);
/// The object at such a path, its first name an active object's; none when there is none.
engine::Object* FindPath(engine::World& world, const std::string& path);
/// FindPath for each of several paths, from one walk of the world instead of one each.
std::vector<engine::Object*> FindPaths(engine::World& world, const std::vector<std::string>& paths);

}  // namespace autoplay
