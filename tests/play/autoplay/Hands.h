#pragma once

#include <optional>

#include "engine/core/Maths.h"

namespace engine {
class Object;
class World;
}  // namespace engine

namespace support {
class GameRun;
}

namespace autoplay {

/// All the autoplayer may do to the game: what a player's finger does on the screen. The stick
/// stays held until changed; a tap presses now and lets go on the next frame.
class Hands {
 public:
  explicit Hands(support::GameRun& run) : run_(run) {}
  void Stick(engine::Vec2 direction);
  /// Taps a pixel of the screen.
  void Tap(engine::Vec2 pixel);
  /// Called before each frame's decision: lets go of a tap pressed in the frame before.
  void NextFrame();
  bool Tapping() const { return pressed_.has_value(); }

 private:
  support::GameRun& run_;
  std::optional<engine::Vec2> pressed_;
};

/// The pixel a finger taps to press a shown piece of the interface: the middle of its
/// rectangle; none when it is hidden or not laid out on the screen.
std::optional<engine::Vec2> TapPoint(engine::World& world, const engine::Object& piece);

}  // namespace autoplay
