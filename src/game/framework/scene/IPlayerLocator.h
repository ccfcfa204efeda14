#pragma once

namespace engine {
class Transform;
}

namespace game {

/// Tells which transform is the player's, for exits that only the player may use. The player
/// component serves it; without one an exit trusts the "PLAYER" layer alone.
class IPlayerLocator {
 public:
  virtual ~IPlayerLocator() = default;
  /// The player's transform, or nullptr when no player is in the scene.
  virtual engine::Transform* PlayerTransform() = 0;
};

}  // namespace game
