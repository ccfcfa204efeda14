#pragma once

#include "engine/physics/BodyId.h"
#include "engine/scene/Component.h"

namespace engine {

enum class ColliderShape { Box, Sphere, Capsule };
constexpr auto EnumNames(ColliderShape) {
  return std::array<std::string_view, 3>{"Box", "Sphere", "Capsule"};
}

/// The solid or trigger volume of an object. Without a `Rigidbody` on the same object it is
/// static, and follows its transform when something moves it. Contacts are reported to every
/// component of the object, disabled ones included.
class Collider : public Component {
 public:
  ColliderShape shape = ColliderShape::Box;
  /// Full size of a box; a sphere uses `radius`, a capsule `radius` and its whole `height`.
  Vec3 size{1, 1, 1};
  Vec3 center{0, 0, 0};
  float radius = 0.5f;
  float height = 2;
  bool isTrigger = false;

  void OnEnabled() override;
  void OnDisabled() override;

  /// Changes a sphere's radius at run time; overlaps are judged again at the next step.
  void SetRadius(float newRadius);
  void SetTrigger(bool trigger);
  BodyId body() const { return body_; }

  static void Describe(Schema<Collider>& collider);

 private:
  friend class PhysicsSystem;
  BodyId body_;
  uint64_t syncedVersion_ = ~0ull;
};

}  // namespace engine
