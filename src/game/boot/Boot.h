#pragma once

#include "engine/core/Devices.h"

namespace engine {
class Assets;
class World;
}  // namespace engine

namespace game {

/// Makes a world into the game: registers the types content may name, binds the devices and
/// the content as services, and loads the first scene of the build list. The same for the
/// window, headless runs and tests.
bool Boot(engine::World& world, engine::Assets& assets, const engine::Devices& devices);

}  // namespace game
