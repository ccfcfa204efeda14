#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class NavMesh;

/// Names one agent of a Crowd. A removed agent's id reads as gone and is never reused.
struct AgentId {
  std::uint32_t slot = 0;
  std::uint32_t generation = 0;

  explicit operator bool() const { return generation != 0; }
  bool operator==(const AgentId&) const = default;
};

/// How one agent walks.
struct AgentParams {
  float radius = 0.35f;
  float height = 1.8f;
  float speed = 3.5f;
  float acceleration = 8.0f;
  /// How hard neighbours push each other apart while walking; 0 turns it off.
  float separation = 2.0f;
  /// The agent arrives once its remaining distance is within this, or within 5 cm when smaller:
  /// slowing down on the last stretch never quite reaches the end.
  float stoppingDistance = 0.1f;
  /// Steers round other agents instead of only pushing through them.
  bool avoidance = true;
};

/// Walkers on a NavMesh: each finds its way to a destination, keeps clear of the others and
/// stops when it gets there. Path searches run inside Update, a few per frame, so an agent's
/// path is pending for at least one update after it is given a destination. When the mesh is
/// rebuilt, the next call re-attaches every agent where it stands and plans its path again.
/// The mesh must outlive the crowd.
class Crowd {
 public:
  explicit Crowd(const NavMesh& mesh, int capacity = 512);
  ~Crowd();
  Crowd(const Crowd&) = delete;
  Crowd& operator=(const Crowd&) = delete;

  /// Places an agent at the point of the mesh nearest to `position`. Returns an empty id when
  /// the crowd is full.
  AgentId Add(glm::vec3 position, const AgentParams& params = {});
  void Remove(AgentId agent);
  bool Contains(AgentId agent) const;
  int Count() const;

  /// A disabled agent leaves the simulation and forgets its destination; enabling puts it
  /// back where it was.
  void SetEnabled(AgentId agent, bool enabled);
  bool IsEnabled(AgentId agent) const;

  /// Snaps the point to the mesh and plans a path there; when it cannot be reached the path
  /// ends at the nearest reachable point. Returns false when no mesh is near the point.
  bool SetDestination(AgentId agent, glm::vec3 point);
  /// Drops the destination and the path; the agent stands still.
  void ResetPath(AgentId agent);
  /// The snapped destination, or the position when there is none.
  glm::vec3 Destination(AgentId agent) const;

  void SetParams(AgentId agent, const AgentParams& params);
  const AgentParams& Params(AgentId agent) const;
  /// 0 stands the agent still but keeps its path.
  void SetSpeed(AgentId agent, float speed);
  float Speed(AgentId agent) const;
  void SetStoppingDistance(AgentId agent, float distance);

  /// True from SetDestination until a full path has been found.
  bool PathPending(AgentId agent) const;
  bool HasPath(AgentId agent) const;
  /// Along the path's corners to its end; while pending, along a path planned on the spot.
  float RemainingDistance(AgentId agent) const;
  /// True from the update in which the agent came within its stopping distance until it is given
  /// another destination.
  bool Arrived(AgentId agent) const;

  glm::vec3 Position(AgentId agent) const;
  /// Where the simulation has the agent; the same as Position unless the caller moves it itself.
  glm::vec3 NextPosition(AgentId agent) const;
  /// Exactly zero when arrived, stopped or without a path.
  glm::vec3 Velocity(AgentId agent) const;
  glm::vec3 DesiredVelocity(AgentId agent) const;

  /// Stands the agent still at once, keeping its path; Resume walks on.
  void Stop(AgentId agent);
  void Resume(AgentId agent);
  bool IsStopped(AgentId agent) const;

  /// Teleports the agent to the point of the mesh nearest to `position` and drops its path.
  void Warp(AgentId agent, glm::vec3 position);
  /// With false, Update leaves Position where it was and the caller moves the agent itself,
  /// following NextPosition.
  void SetUpdatePosition(AgentId agent, bool update);
  bool UpdatesPosition(AgentId agent) const;

  /// Moves every agent on by `dt` seconds; a dt of 0 (or not a number) moves nothing.
  void Update(float dt);
  /// The agents that arrived during the last Update, in slot order, the same on every run.
  const std::vector<AgentId>& Arrivals() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
