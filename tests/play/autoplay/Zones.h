#pragma once

#include <string>

#include "autoplay/WalkWatch.h"
#include "engine/core/Maths.h"

namespace engine {
class Object;
}

namespace autoplay {

struct Situation;
class Hands;

/// The floor zone where a player stands to take from or give to `thing`: the first active
/// trigger box with a stay activator among its children, or among its parent's (a table's
/// pick-up zone sits beside the stack on it); none when there is none.
engine::Object* StandZone(engine::Object& thing);
/// Whether a point of the floor lies inside the zone's box, `margin` in from its sides.
bool InsideZone(const engine::Object& zone, engine::Vec3 point, float margin);

/// The nearest bin a player can throw anything into (a getter that takes every kind and
/// destroys it), that the memory does not avoid; none when there is none.
engine::Object* NearestBin(const Situation& now);

/// One frame of standing in `zone` while something comes or goes there: walks in along the
/// route, then holds still. When nothing has changed since `lastChange` for a while, or the
/// walk is blocked, `avoid` (a path) is left alone for a while.
void StandInZone(const Situation& now, Hands& hands, const engine::Object& zone, double lastChange,
                 WalkWatch& walk, const std::string& avoid);

/// A carrying trip to a zone, as the goals that fetch and hand over keep it: where to and on
/// which leg, and when the carry's count last changed, so that standing there ends once
/// nothing more comes or goes.
struct ZoneTrip {
  std::string target;
  bool leg = false;
  engine::Object* zone = nullptr;
  int count = -1;
  double lastChange = 0;
  WalkWatch walk;

  /// Aims at `zone` of the thing at `path` on `leg` while carrying `carried`: a new target or
  /// leg starts a new walk.
  void Aim(const Situation& now, const std::string& path, bool onLeg, engine::Object* at, int carried);
  /// One frame of standing in the zone, as `StandInZone`.
  void Stand(const Situation& now, Hands& hands) { StandInZone(now, hands, *zone, lastChange, walk, target); }
};

}  // namespace autoplay
