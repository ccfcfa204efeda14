#pragma once

#include "engine/core/Maths.h"

namespace engine {
class Object;
}

namespace autoplay {

/// The floor zone where a player stands to take from or give to `thing`: the first active
/// trigger box with a stay activator among its children, or among its parent's (a table's
/// pick-up zone sits beside the stack on it); none when there is none.
engine::Object* StandZone(engine::Object& thing);
/// Whether a point of the floor lies inside the zone's box, `margin` in from its sides.
bool InsideZone(const engine::Object& zone, engine::Vec3 point, float margin);

}  // namespace autoplay
