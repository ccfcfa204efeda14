#pragma once

#include <memory>
#include <vector>

#include "engine/navigation/Crowd.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshInput.h"
#include "engine/scene/Component.h"
#include "engine/scene/System.h"

namespace engine {

class NavAgent;

/// A floor that walkers may walk on: a box of `size` (or of the box collider beside it).
class NavSurface : public Component {
 public:
  Vec3 size{0, 0, 0};
  void OnEnabled() override;
  void OnDisabled() override;
  static void Describe(Schema<NavSurface>& surface);

 private:
  friend class NavigationSystem;
  NavShapeId shape_ = 0;
  uint64_t version_ = 0;
};

/// Something walkers go round: walls, furniture, counters. A box of `size` (or of the box
/// collider beside it). When it appears, moves or goes, the mesh is made right again.
class NavObstacle : public Component {
 public:
  Vec3 size{0, 0, 0};
  Vec3 center{0, 0, 0};
  void OnEnabled() override;
  void OnDisabled() override;
  static void Describe(Schema<NavObstacle>& obstacle);

 private:
  friend class NavigationSystem;
  NavShapeId shape_ = 0;
  uint64_t version_ = 0;
};

/// Keeps the navigation mesh in step with the scene and moves the crowd of walkers.
class NavigationSystem final : public System {
 public:
  explicit NavigationSystem(World& world);
  ~NavigationSystem() override;

  int Order() const override { return -50; }
  void Frame(float dt) override;

  /// Brings the mesh up to date now (agents may need it in their creation step).
  void Refresh();
  NavMesh& mesh() { return mesh_; }
  Crowd& crowd();
  NavMeshInput& input() { return input_; }
  void MarkDirty() { dirty_ = true; }

 private:
  friend class NavSurface;
  friend class NavObstacle;
  friend class NavAgent;
  World& world_;
  NavMeshInput input_;
  NavMesh mesh_;
  std::unique_ptr<Crowd> crowd_;
  bool dirty_ = true;
  bool built_ = false;
  std::vector<Handle<NavSurface>> surfaces_;
  std::vector<Handle<NavObstacle>> obstacles_;
  struct JoinedAgent {
    Handle<NavAgent> agent;
    AgentId id;
  };
  std::vector<JoinedAgent> agents_;
};

/// A walker on the navigation mesh: give it a destination and it goes round what is in the way.
/// A destination inside furniture snaps to the nearest reachable point; an unreachable one
/// ends at the nearest point it can reach. It may be sent, sped up or stopped already in the
/// creation step of its object's other components.
class NavAgent : public Component {
 public:
  float speed = 3.5f;
  float acceleration = 8;
  float angularSpeed = 540;
  float stoppingDistance = 0.1f;
  float radius = 0.35f;
  float height = 1.8f;
  bool updatePosition = true;
  bool updateRotation = true;

  void OnEnabled() override;
  void OnDisabled() override;

  bool SetDestination(Vec3 point);
  void ResetPath();
  void SetSpeed(float value);
  void SetStopped(bool stopped);
  bool isStopped() const;
  bool pathPending() const;
  bool hasPath() const;
  float remainingDistance() const;
  bool arrived() const;
  Vec3 velocity() const;
  Vec3 desiredVelocity() const;
  Vec3 nextPosition() const;
  Vec3 destination() const;
  bool isOnNavMesh() const;
  /// Moves at once to a point on the mesh.
  void Warp(Vec3 position);

  /// Raised on the frame the agent arrives.
  Signal<> arrivedSignal;

  static void Describe(Schema<NavAgent>& agent);

 private:
  friend class NavigationSystem;
  AgentParams Params() const;
  Crowd* CrowdOrNull() const;
  /// The crowd, joining it first when the agent is active but not in it yet.
  Crowd* JoinedCrowd();
  AgentId id_;
};

}  // namespace engine
