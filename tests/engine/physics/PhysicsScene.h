#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/physics/PhysicsWorld.h"

namespace engine {

constexpr float kStep = 1.0f / 60.0f;

/// A world with a floor whose top is at y = 0, and short ways to add the bodies that tests
/// of the game's physics keep needing.
class PhysicsScene : public testing::Test {
 protected:
  PhysicsScene() { floor = world.CreateBody(Box({0, -0.5f, 0}, {20, 0.5f, 20})); }

  static BodyDesc Box(glm::vec3 center, glm::vec3 halfExtents, BodyKind kind = BodyKind::Static) {
    BodyDesc desc;
    desc.shape = Shape::Box(halfExtents);
    desc.pose.position = center;
    desc.kind = kind;
    return desc;
  }

  static BodyDesc Sphere(glm::vec3 center, float radius, BodyKind kind = BodyKind::Static) {
    BodyDesc desc;
    desc.shape = Shape::Sphere(radius);
    desc.pose.position = center;
    desc.kind = kind;
    return desc;
  }

  static BodyDesc Trigger(BodyDesc desc) {
    desc.isTrigger = true;
    return desc;
  }

  /// The player: an upright frictionless capsule standing on the floor at `feet`.
  static BodyDesc Character(glm::vec3 feet, BodyKind kind = BodyKind::Dynamic) {
    BodyDesc desc;
    desc.shape = Shape::Capsule(kRadius, kHeight);
    desc.pose.position = feet + glm::vec3(0, kHeight / 2, 0);
    desc.kind = kind;
    desc.mass = 70;
    desc.friction = 0;
    desc.character = kind == BodyKind::Dynamic;
    return desc;
  }

  /// Drives a dynamic body horizontally for `seconds`, as the joystick does: the horizontal
  /// velocity is set every step and the vertical one is left to gravity.
  void Walk(BodyId body, glm::vec3 velocity, float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kStep); ++i) {
      world.SetLinearVelocity(body, {velocity.x, world.GetLinearVelocity(body).y, velocity.z});
      world.Step(kStep);
    }
  }

  /// The phase letter (E, S or X) of the pair in this step's reports, or '-' when absent;
  /// also checks the report's trigger flag.
  char PhaseOf(BodyId x, BodyId y, bool trigger) const {
    for (const ContactReport& report : world.Contacts()) {
      if (!((report.a == x && report.b == y) || (report.a == y && report.b == x))) continue;
      EXPECT_EQ(report.trigger, trigger);
      EXPECT_LT(report.a, report.b);
      return "ESX"[static_cast<int>(report.phase)];
    }
    return '-';
  }

  static constexpr float kRadius = 0.3f;
  static constexpr float kHeight = 1.8f;

  PhysicsWorld world;
  BodyId floor;
};

}  // namespace engine
