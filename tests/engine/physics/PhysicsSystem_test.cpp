/*
 * Drives a walker through a trigger zone into a wall and checks that it is held there. ZoneProbe
 * counts the callbacks on the zone's object, so its counts show that trigger reports arrive even
 * while the component is disabled.
 */
#include "engine/physics/PhysicsSystem.h"

#include <gtest/gtest.h>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

/// Counts the trigger reports that reach its object.
class ZoneProbe : public Component {
 public:
  int enters = 0;
  int stays = 0;
  int exits = 0;
  void OnTriggerEnter(Transform&) override { ++enters; }
  void OnTriggerStay(Transform&) override { ++stays; }
  void OnTriggerExit(Transform&) override { ++exits; }
};

TEST(PhysicsSystem, AWalkerIsStoppedByAWallAndItsZoneHearsItEvenWhenDisabled) {
  World world;
  Object& wall = world.CreateObject("wall");
  wall.transform().SetPosition({0, 1, 3});
  wall.AddComponent<Collider>([](Collider& box) { box.size = {6, 2, 0.2f}; });

  Object& zone = world.CreateObject("zone");
  zone.transform().SetPosition({0, 0.5f, 1.5f});
  zone.AddComponent<Collider>([](Collider& box) { box.isTrigger = true; });
  auto& probe = zone.AddComponent<ZoneProbe>();
  probe.SetEnabled(false);

  Object& walker = world.CreateObject("walker");
  walker.transform().SetPosition({0, 1, 0});
  auto& body = walker.AddComponent<Rigidbody>([](Rigidbody& rigid) {
    rigid.character = true;
    rigid.useGravity = false;
  });
  walker.AddComponent<Collider>([](Collider& capsule) {
    capsule.shape = ColliderShape::Capsule;
    capsule.radius = 0.3f;
    capsule.height = 1.8f;
  });

  for (int i = 0; i < 120; ++i) {
    // Set anew before each step, since hitting the wall takes the speed away. Unhindered, 3 m/s
    // for 2 s would reach z = 6.
    body.SetVelocity({0, 0, 3});
    world.Step(1.0f / 60);
  }
  // Wall centre 3, less half its thickness and the capsule's radius, gives 2.6; 0.05 is leeway.
  EXPECT_LT(walker.transform().position().z, 3 - 0.1f - 0.3f + 0.05f);
  EXPECT_GT(walker.transform().position().z, 2.0f);
  EXPECT_EQ(probe.enters, 1);
  EXPECT_GT(probe.stays, 0);
  // The walker has left the zone again by the time the wall holds it.
  EXPECT_EQ(probe.exits, 1);
}

}  // namespace
}  // namespace engine
