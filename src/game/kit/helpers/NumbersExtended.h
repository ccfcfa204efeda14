#pragma once

#include "engine/async/Task.h"

namespace engine {
class World;
}

namespace game {

/// Designer waits in seconds turned into real-time delays, and rewards rounded to a multiple.
/// A wait shortens when the game runs faster than real time and is never lengthened by slow
/// motion or a pause (a time scale below 1 counts as 1); it is at least one millisecond.
class NumbersExtended {
 public:
  /// Real milliseconds for a wait of `seconds` at `timeScale`.
  static int ToTime_ms(float seconds, float timeScale);
  /// The same at the world's current time scale.
  static int ToTime_ms(const engine::World& world, float seconds);
  /// A real-time wait of ToTime_ms(seconds) for `co_await` in a routine.
  static engine::Wait AsyncWait(const engine::World& world, float seconds);

  /// The nearest multiple, halves away from zero (250 to the nearest 100 is 300). A multiple
  /// of 0 gives not-a-number.
  static float RoundToNearest(float value, float multiple);
  /// The same worked in single precision and cut to a whole number; a multiple of 0 gives 0.
  static int RoundToNearest(int value, int multiple);
};

}  // namespace game
