#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Makes the collider on the same object a moving body: dynamic (pushed by the simulation,
/// moved by velocity) or kinematic (moved by its transform or a set velocity).
class Rigidbody : public Component {
 public:
  bool isKinematic = false;
  bool useGravity = true;
  float mass = 1;
  bool freezeRotation = false;
  /// A walking body: stays upright, slides along walls, never climbs boxes.
  bool character = false;
  float drag = 0;

  Vec3 velocity() const;
  void SetVelocity(Vec3 velocity);
  /// Moves the body at once, dropping its velocity.
  void Teleport(Vec3 position);

  static void Describe(Schema<Rigidbody>& body);
};

}  // namespace engine
