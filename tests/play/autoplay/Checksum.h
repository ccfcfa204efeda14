#pragma once

#include <cstdint>

namespace engine {
class IStorage;
class World;
}  // namespace engine

namespace autoplay {

/// A fingerprint of the game's state: the names, activity and positions (to the centimetre) of
/// every object in the world, and the content of every saved file. Two runs that played alike
/// give the same value.
uint64_t Checksum(engine::World& world, const engine::IStorage& storage);

}  // namespace autoplay
