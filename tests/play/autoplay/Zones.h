#pragma once

#include <string>

#include "engine/core/Maths.h"

namespace engine {
class Object;
}

namespace autoplay {

struct Situation;
class Hands;
class WalkWatch;

/// The floor zone where a player stands to take from or give to `thing`: the first active
/// trigger box with a stay activator among its children, or among its parent's (a table's
/// pick-up zone sits beside the stack on it); none when there is none.
engine::Object* StandZone(engine::Object& thing);
/// Whether a point of the floor lies inside the zone's box, `margin` in from its sides.
bool InsideZone(const engine::Object& zone, engine::Vec3 point, float margin);

/// One frame of standing in `zone` while something comes or goes there: walks in along the
/// route, then holds still. When nothing has changed since `lastChange` for a while, or the
/// walk is blocked, `avoid` (a path) is left alone for a while.
void StandInZone(const Situation& now, Hands& hands, const engine::Object& zone, double lastChange,
                 WalkWatch& walk, const std::string& avoid);

}  // namespace autoplay
