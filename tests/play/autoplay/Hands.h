#pragma once

#include "engine/core/Maths.h"

namespace support {
class GameRun;
}

namespace autoplay {

/// All the autoplayer may do to the game: what a player's finger does on the screen. The stick
/// stays held until changed; a tap takes two frames.
class Hands {
 public:
  explicit Hands(support::GameRun& run) : run_(run) {}
  void Stick(engine::Vec2 direction);
  void Tap(engine::Vec2 pixel);

 private:
  support::GameRun& run_;
};

}  // namespace autoplay
