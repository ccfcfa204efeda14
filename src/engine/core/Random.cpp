/*
 * Steps one 64-bit state per draw and scrambles its old value into 32 output bits, from which the
 * float and int helpers derive their results.
 */
#include "engine/core/Random.h"

namespace engine {

void Random::Seed(uint64_t seed) {
  state_ = 0;
  // The low bit is forced on because the generator needs an odd increment.
  increment_ = (seed << 1u) | 1u;
  NextUInt();
  state_ += seed;
  NextUInt();
}

uint32_t Random::NextUInt() {
  uint64_t old = state_;
  state_ = old * 6364136223846793005ULL + increment_;
  auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
  auto rotation = static_cast<uint32_t>(old >> 59u);
  return (xorshifted >> rotation) | (xorshifted << ((-rotation) & 31u));
}

float Random::NextFloat01() { return static_cast<float>(NextUInt() >> 8) * (1.0f / 16777216.0f); }

float Random::Range(float min, float max) {
  // 2^24 + 1 steps so that both ends can come out.
  float t = static_cast<float>(NextUInt() % 16777217u) / 16777216.0f;
  return min + (max - min) * t;
}

int Random::Range(int min, int max) {
  // An empty range returns before drawing, so the sequence does not advance.
  if (max <= min) return min;
  auto span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
  return static_cast<int>(min + static_cast<int64_t>(NextUInt() % span));
}

}  // namespace engine
