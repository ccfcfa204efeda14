#pragma once

#include <cstddef>
#include <cstdint>
#include <glm/vec3.hpp>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/BodyDesc.h"
#include "engine/physics/BodyId.h"
#include "engine/physics/ContactReport.h"
#include "engine/physics/RayHit.h"

namespace engine {

/// The rigid-body world: bodies, one fixed step at a time, the contacts each step found, and
/// ray and sphere queries. It knows nothing of scene objects; collider components hold a
/// BodyId and copy poses in before a step and out after it.
///
/// Limits, stated once:
/// - One thread. The same sequence of calls gives bit-identical poses, velocities and reports.
/// - Contacts are found from the poses at the start of a step: a body posed into a trigger is
///   reported by the next step, one carried in by a step's own motion by the step after.
/// - Static bodies meet neither each other nor kinematic bodies unless one is a trigger;
///   kinematic bodies meet each other only through a trigger too. Two triggers do meet, and a
///   static trigger meets only bodies that can move.
/// - A destroyed or disabled body gets no Exit for what it touched; after enabling it, what
///   it touches enters again. Reports may name a body destroyed since the step.
/// - A ray that starts inside a body does not hit that body.
/// - Calls with an id that names no body log an error and do nothing (getters return
///   defaults).
class PhysicsWorld {
 public:
  PhysicsWorld();
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  void SetGravity(glm::vec3 gravity);
  glm::vec3 Gravity() const;

  /// Returns an empty id (and logs why) when the description is unusable.
  BodyId CreateBody(const BodyDesc& desc);
  void DestroyBody(BodyId id);
  bool Contains(BodyId id) const;
  std::size_t BodyCount() const;

  /// A disabled body keeps its settings but takes no part in steps or queries.
  void SetEnabled(BodyId id, bool enabled);
  bool IsEnabled(BodyId id) const;
  void SetTrigger(BodyId id, bool trigger);
  bool IsTrigger(BodyId id) const;
  void SetCollisionFilter(BodyId id, std::uint32_t layer, std::uint32_t mask);
  /// Only for sphere bodies; what the sphere overlaps is found again at the next step.
  void SetSphereRadius(BodyId id, float radius);

  /// Moves the body. A kinematic body counts as having travelled there during the next
  /// step, so it pushes what it moved into; a dynamic one keeps its velocity.
  void SetPose(BodyId id, const Pose& pose);
  Pose GetPose(BodyId id) const;
  /// Puts the body at the pose as though it had always been there: its velocity is cleared
  /// and its old contacts are forgotten by the solver (not by the reports).
  void Teleport(BodyId id, const Pose& pose);
  /// A dynamic body starts the next step with this velocity (locked axes are zeroed); a
  /// kinematic body keeps it and is moved by it every step.
  void SetLinearVelocity(BodyId id, glm::vec3 velocity);
  glm::vec3 GetLinearVelocity(BodyId id) const;

  BodyKind Kind(BodyId id) const;
  std::uint64_t UserData(BodyId id) const;

  /// Advances the world by one step of `dt` seconds and replaces the contact reports.
  void Step(float dt);
  /// The reports of the last step, sorted by pair.
  const std::vector<ContactReport>& Contacts() const;

  /// Every body along the ray, nearest first, at most one hit per body and `maxHits` in all.
  std::vector<RayHit> RaycastAll(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                 std::uint32_t layerMask = kAllLayers,
                                 std::size_t maxHits = std::numeric_limits<std::size_t>::max(),
                                 QueryTriggers triggers = QueryTriggers::Include) const;
  std::optional<RayHit> RaycastFirst(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                     std::uint32_t layerMask = kAllLayers,
                                     QueryTriggers triggers = QueryTriggers::Include) const;
  /// The bodies that overlap the sphere now, including changes made since the last step;
  /// sorted by id.
  std::vector<BodyId> OverlapSphere(glm::vec3 center, float radius, std::uint32_t layerMask = kAllLayers,
                                    QueryTriggers triggers = QueryTriggers::Include) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
