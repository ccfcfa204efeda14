#pragma once

#include "engine/core/Maths.h"

namespace engine {
class World;
}

namespace autoplay {

/// The stick a player holds to walk from `from` to `to` the way a player who sees the walls
/// would: towards the next corner of the walkers' route round walls and furniture, and
/// straight at `to` on the last leg, at rest once within `near` of it. Where the floor knows
/// no route it heads straight for `to`.
engine::Vec2 StickOnRoute(engine::World& world, engine::Vec3 from, engine::Vec3 to, float near);

}  // namespace autoplay
