#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/System.h"
#include "engine/scene/Transform.h"

namespace engine {

class Collider;
class Rigidbody;
class World;

/// Keeps the physics simulation in step with the scene: bodies for enabled colliders, poses
/// copied in before each step and out after it, and contacts reported to the objects.
class PhysicsSystem final : public System {
 public:
  explicit PhysicsSystem(World& world);
  ~PhysicsSystem() override;

  int Order() const override { return -100; }
  void BeforePhysicsStep(float dt) override;
  void PhysicsStep(float dt) override;

  struct Hit {
    Collider* collider;
    Vec3 point;
    Vec3 normal;
    float distance;
  };
  std::vector<Hit> RaycastAll(Vec3 origin, Vec3 direction, float maxDistance, uint32_t layerMask = kAllLayers,
                              size_t maxHits = 64);
  std::optional<Hit> Raycast(Vec3 origin, Vec3 direction, float maxDistance, uint32_t layerMask = kAllLayers);
  std::vector<Collider*> OverlapSphere(Vec3 center, float radius, uint32_t layerMask = kAllLayers);

  PhysicsWorld& simulation() { return simulation_; }

 private:
  friend class Collider;
  friend class Rigidbody;
  void SyncFromScene();
  void Add(Collider& collider);
  void Remove(Collider& collider);
  Collider* Find(BodyId body);
  void Report(Collider& self, Collider& other, ContactPhase phase, bool trigger);

  World& world_;
  PhysicsWorld simulation_;
  std::vector<Handle<Collider>> colliders_;
  // Kept between steps so that reporting contacts asks for no memory once they have room.
  std::vector<ContactReport> reports_;
  std::vector<Handle<Thing>> reportTargets_;
};

}  // namespace engine
