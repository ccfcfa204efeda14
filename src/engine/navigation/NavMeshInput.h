#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <map>
#include <vector>

namespace engine {

/// Names one floor or obstacle inside a NavMeshInput; 0 is never handed out.
using NavShapeId = std::uint32_t;

/// How the walkable mesh is cut out of the floors: the walker's size and the grid resolution.
struct NavSettings {
  float agentRadius = 0.35f;
  float agentHeight = 1.8f;
  float maxClimb = 0.4f;
  float maxSlopeDegrees = 45.0f;
  /// Horizontal and vertical size of one voxel, in metres. Walkers keep their radius rounded up
  /// to whole cells from walls and edges.
  float cellSize = 0.25f;
  float cellHeight = 0.1f;
  /// Side of one tile, in cells. Changes rebuild only the tiles they touch.
  int tileCells = 32;
  /// Samples the floors' heights inside each polygon, for uneven floors; flat ones need none.
  bool heightDetail = false;
  /// The least area (x, z) the tile grid covers. Floors added inside it rebuild only their
  /// tiles; a floor beyond the grid rebuilds the whole mesh on a larger one.
  glm::vec2 areaMin{0.0f};
  glm::vec2 areaMax{0.0f};

  bool operator==(const NavSettings&) const = default;
};

/// The world as the navigation mesh sees it: floors that can be walked on and obstacles that
/// cut holes into them. Each shape has an id so that rooms can be bought, walls hidden and
/// furniture moved; every change bumps the shape's revision, which is how NavMesh finds the
/// tiles it must rebuild.
class NavMeshInput {
 public:
  enum class Kind { Floor, Obstacle };

  struct Shape {
    Kind kind = Kind::Floor;
    glm::mat4 world{1.0f};
    /// Local-space vertices and triangle indices; a box is stored as its 8 corners.
    std::vector<glm::vec3> vertices;
    std::vector<std::uint32_t> indices;
    std::uint64_t revision = 0;
  };

  NavSettings settings;

  /// A box centred on the origin of `world`, of the given half extents; its upward faces are walked on.
  NavShapeId AddFloorBox(const glm::mat4& world, glm::vec3 halfExtents);
  /// Any triangles (three indices each); those that are not too steep are walked on.
  NavShapeId AddFloorMesh(const glm::mat4& world, std::vector<glm::vec3> vertices,
                          std::vector<std::uint32_t> indices);
  /// A box centred on the origin of `world` that nobody may stand in.
  NavShapeId AddObstacle(const glm::mat4& world, glm::vec3 halfExtents);

  bool SetTransform(NavShapeId id, const glm::mat4& world);
  bool Remove(NavShapeId id);
  void Clear();

  const Shape* Find(NavShapeId id) const;
  const std::map<NavShapeId, Shape>& Shapes() const { return shapes_; }

  /// The shape's corners or vertices in world space.
  static std::vector<glm::vec3> WorldVertices(const Shape& shape);

 private:
  NavShapeId Insert(Shape shape);

  std::map<NavShapeId, Shape> shapes_;
  NavShapeId nextId_ = 1;
  std::uint64_t nextRevision_ = 1;
};

}  // namespace engine
