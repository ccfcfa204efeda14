#pragma once

#include <compare>
#include <cstdint>

namespace engine {

/// Names one body of a PhysicsWorld. The slot is reused after the body is destroyed, but the
/// generation is not, so an id of a destroyed body never refers to a later one. The default
/// id names no body. Ids order by slot, which is how contact reports are ordered.
struct BodyId {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;

  bool IsValid() const { return generation != 0; }
  explicit operator bool() const { return IsValid(); }
  friend auto operator<=>(const BodyId&, const BodyId&) = default;
};

}  // namespace engine
