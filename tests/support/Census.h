#pragma once

#include <cstddef>
#include <string>

namespace engine {
class World;
}

namespace support {

/// What a running game holds at one moment, counted cheaply: its objects, the tweens playing,
/// the routines waiting, and the listeners on the run-long signals that scene code subscribes
/// to (the frame hub's and the world's scene signals). A scene that leaks shows as a count
/// that grows from one visit of a shelter to the next.
struct Census {
  size_t objects = 0;
  size_t tweens = 0;
  size_t routines = 0;
  size_t subscriptions = 0;
  /// Bytes the allocator hands out now; 0 where that cannot be read (under the sanitizers).
  size_t heapBytes = 0;

  static Census Take(engine::World& world);
  std::string ToString() const;
};

}  // namespace support
