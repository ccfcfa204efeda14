#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/navigation/NavMeshInput.h"

namespace engine {

/// A walking route: the corners from the start to the end, both snapped to the mesh.
/// `complete` is false when the target could not be reached and the route ends at the
/// reachable point nearest to it.
struct NavPath {
  std::vector<glm::vec3> corners;
  bool complete = false;

  bool Found() const { return !corners.empty(); }
  float Length() const;
};

/// Where a straight walk along the mesh surface first meets its edge.
struct NavRaycastHit {
  bool hit = false;
  /// Along the segment, 0 at its start and 1 at its end.
  float fraction = 1.0f;
  glm::vec3 point{0.0f};
  glm::vec3 normal{0.0f};
};

/// What the last build or update did, for logs and measurements.
struct NavBuildStats {
  int tilesBuilt = 0;
  int tilesTotal = 0;
  bool full = false;
  double milliseconds = 0.0;
};

/// The walkable surface cut from a NavMeshInput, in square tiles so that a change rebuilds
/// only the tiles around it, and the queries the game asks of it.
///
/// Limits: edges are as exact as a cell (`cellSize`), and their outlines are simplified by up
/// to 1.3 cells; the open edges of a floor keep walkers only the whole cells of their radius
/// away, obstacles the full radius. Obstacles are solid from their bottom down to a walker's
/// height below it, so nobody stands on furniture. A route holds at most 1024 polygons and 256
/// corners; snapping looks `snapHalfExtents` around a point; at most 16384 tiles.
class NavMesh {
 public:
  NavMesh();
  ~NavMesh();
  NavMesh(const NavMesh&) = delete;
  NavMesh& operator=(const NavMesh&) = delete;

  /// Builds every tile anew. Returns false, with the mesh left empty, when there is no floor.
  bool Build(const NavMeshInput& input);
  /// Rebuilds only the tiles that changed shapes touch since the last build or update; falls
  /// back to a full build when the settings changed or the floors grew past the tile grid.
  bool Update(const NavMeshInput& input);

  bool Empty() const;
  const NavBuildStats& LastBuild() const;
  /// Counts the builds and updates that changed tiles; a crowd re-attaches its agents when it moves.
  std::uint64_t Revision() const;
  const NavSettings& Settings() const;

  /// How far around a point snapping searches: wide enough that a point inside a large piece of
  /// furniture still finds the floor beside it.
  glm::vec3 snapHalfExtents{3.0f, 2.0f, 3.0f};

  std::optional<glm::vec3> NearestPoint(glm::vec3 point) const;
  std::optional<glm::vec3> NearestPoint(glm::vec3 point, glm::vec3 halfExtents) const;
  /// True when the point stands on the mesh within `tolerance` metres.
  bool IsOnMesh(glm::vec3 point, float tolerance = 0.1f) const;
  NavPath FindPath(glm::vec3 from, glm::vec3 to) const;
  NavRaycastHit Raycast(glm::vec3 from, glm::vec3 to) const;

  /// Three corners per triangle, for drawing the mesh in a debug view.
  std::vector<glm::vec3> DebugTriangles() const;

  /// The library objects behind the mesh, for the crowd; defined in NavMeshNative.h.
  struct Native;
  const Native& NativeHandles() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
