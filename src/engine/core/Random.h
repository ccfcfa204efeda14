#pragma once

#include <cstdint>

namespace engine {

/// The game's seedable random source (PCG32). The same seed gives the same sequence on any
/// machine, which the standard library's distributions do not promise.
class Random {
 public:
  explicit Random(uint64_t seed = 1) { Seed(seed); }

  void Seed(uint64_t seed);
  uint32_t NextUInt();
  /// A float in [0, 1).
  float NextFloat01();
  /// A float in [min, max], both ends included.
  float Range(float min, float max);
  /// An int in [min, max): the upper bound is excluded; min when max <= min.
  int Range(int min, int max);
  bool Chance(float probability) { return NextFloat01() < probability; }

 private:
  uint64_t state_ = 0;
  uint64_t increment_ = 0;
};

}  // namespace engine
