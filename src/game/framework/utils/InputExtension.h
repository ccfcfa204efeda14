#pragma once

namespace engine {
class Input;
}

namespace game {

/// Questions about the player's fingers that several screens ask.
class InputExtension {
 public:
  /// True when one of the current touches began this frame (a held mouse button counts as one).
  static bool HasAnyInputBegan(engine::Input& input);
};

}  // namespace game
