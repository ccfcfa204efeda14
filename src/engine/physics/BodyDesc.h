#pragma once

#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <vector>

namespace engine {

inline constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;
inline constexpr std::uint32_t kLayerCount = 32;

/// Where a body is: position of its origin and its rotation, in world space.
struct Pose {
  glm::vec3 position{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

enum class ShapeKind : std::uint8_t { Box, Sphere, Capsule, Compound };

/// The collision shape of a body, centred on the body's origin. A capsule stands upright
/// along y and `height` is its whole height, caps included (never less than two radii).
struct Shape {
  ShapeKind kind = ShapeKind::Box;
  glm::vec3 halfExtents{0.5f};
  float radius = 0.5f;
  float height = 2.0f;

  static Shape Box(glm::vec3 halfExtents) { return {ShapeKind::Box, halfExtents}; }
  static Shape Sphere(float radius) { return {ShapeKind::Sphere, glm::vec3(0.5f), radius}; }
  static Shape Capsule(float radius, float height) {
    return {ShapeKind::Capsule, glm::vec3(0.5f), radius, height};
  }
};

/// One primitive of a compound body, placed relative to the body's origin.
struct ShapePart {
  Shape shape;
  glm::vec3 position{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

/// Static bodies never move unless posed; kinematic bodies are moved by the caller (by pose
/// or by a velocity they keep) and push dynamic bodies without being pushed back; dynamic
/// bodies are moved by the simulation.
enum class BodyKind : std::uint8_t { Static, Kinematic, Dynamic };

/// Everything needed to create a body. A trigger has no physical response and only reports
/// overlaps. `layer` is the body's own layer (0..31); `mask` holds the layers it meets, and
/// two bodies meet only when each one's mask holds the other's layer.
struct BodyDesc {
  Shape shape;
  /// The parts of a compound shape; used only when `shape.kind` is Compound.
  std::vector<ShapePart> parts;
  Pose pose;
  BodyKind kind = BodyKind::Static;
  float mass = 1.0f;
  bool gravity = true;
  /// Locked axes keep their angular (or linear) velocity at zero: lock all three rotation
  /// axes to keep a character capsule upright, and y of the position to keep it on a floor.
  glm::bvec3 lockRotation{false};
  glm::bvec3 lockPosition{false};
  /// A dynamic body that walks: it never rotates, and a surface steeper than 45 degrees
  /// only pushes it sideways, so it is stopped by the edge of a low box instead of riding
  /// up onto it. Flat ground still carries it.
  bool character = false;
  float linearDamping = 0.0f;
  /// Friction multiplies between the two bodies; a character wants 0 to slide along walls.
  float friction = 0.5f;
  float restitution = 0.0f;
  bool isTrigger = false;
  bool enabled = true;
  std::uint32_t layer = 0;
  std::uint32_t mask = kAllLayers;
  std::uint64_t userData = 0;
};

}  // namespace engine
